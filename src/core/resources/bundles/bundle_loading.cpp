// The back end's two phases at start-up: reading the lists and planning, then loading the plan.
#include "base/log.h"
#include "core/resources/bundles/resource_manager_asset_bundles.h"
#include "core/resources/content_paths.h"
#include "core/resources/download/download_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resource_util.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/bundle_request.h"

namespace mivo {
namespace {

// 2,147,483,648 bytes. The shift is done in std::uintmax_t, as the result would not fit a 32-bit
// int.
constexpr std::uintmax_t CacheLimit = std::uintmax_t{2} << 30;
// A ceiling reached step by step: StartBundlesLoad starts one request and AdvanceLoading adds at
// most one per frame.
constexpr std::size_t MostRequestsAtOnce = 3;
/// After so many broken transfers of one bundle the player is told, rather than left before a bar that never fills.
constexpr int MostRenewals = 3;

/// Takes the list out of the downloader's results, as the built-in list and the host's bear the same name.
const msBundleInfoList* TakeList(const DownLoadInfo& download, bool error) {
    DownloadManager& downloader = DownloadManager::Instance();
    // AddDownLoad refuses a name whose result is kept, so the built-in list has to go before the
    // host's can be fetched. `download` outlives the removal, because the running Download routine
    // holds it too.
    downloader.RemoveDownLoadInfo(BundleListFileName);
    std::optional<msBundleInfoList> list = error ? std::nullopt : ParseBundleList(download.Byte());
    // On failure the list read earlier stays in place. The returned pointer is good until the next
    // list replaces this one.
    return list ? &downloader.bundleInfoList.emplace(std::move(*list)) : nullptr;
}

void ReportFailure(std::string_view fileName) {
    DownloadManager::Instance().p_error_key = DownloadManager::ErrorKeyFor(fileName);
}

// `share` is the change in one bundle's progress, from 0 to 1, and may be negative. With 4
// bundles, a share of 0.5 of a 1000-byte file adds 0.125 to the bar and 500 to the byte count.
void AddProgress(float share, std::int64_t fileSize) {
    ResourceManager& manager = ResourceManager::Instance();
    manager._progress += share / manager._progress_total_count;
    manager._current_download_size += static_cast<std::int64_t>(static_cast<double>(fileSize) * share);
}

}  // namespace

void ResourceManager_AssetBundles::Init() {
    Clear();
    BundleCache::Current().SetLimit(CacheLimit);
    const auto done = Guarded(this, std::bind_front(&ResourceManager_AssetBundles::OnBuiltInList, this));
    DownloadManager::Instance().AddDownLoad({std::string(BundleListFileName), ContentPaths::BuiltInUrl(), done});
}

void ResourceManager_AssetBundles::OnBuiltInList(const DownLoadInfo& download, bool error) {
    const msBundleInfoList* list = TakeList(download, error);
    // Without a built-in list _streaming_crc_list stays empty after Init's Clear, so Plan takes
    // every bundle to be the host's.
    if (!list) return;
    _streaming_crc_list.clear();
    for (const msBundleInfo& bundle : list->_bundle_info_list)
        _streaming_crc_list[bundle._bundle_name] = bundle._version;
    ResourceManager::Instance().SetBundleStreaming(true);
}

void ResourceManager_AssetBundles::LoadBundleInfo() {
    _dic_bundle.clear();
    _caching_enumerator_list.clear();
    // Holds IsBundlesLoadComplete at false from here until StartNextOrFinish finds nothing left to
    // do.
    _is_load_caching = true;
    _is_complete_start_load_bundles = false;
    const auto done = Guarded(this, std::bind_front(&ResourceManager_AssetBundles::OnHostList, this));
    // A result left under this name would make AddDownLoad call back at once with an error instead
    // of fetching.
    DownloadManager::Instance().RemoveDownLoadInfo(BundleListFileName);
    DownloadManager::Instance().AddDownLoad({std::string(BundleListFileName), ContentPaths::Current().host, done});
}

void ResourceManager_AssetBundles::OnHostList(const DownLoadInfo& download, bool error) {
    const msBundleInfoList* list = TakeList(download, error);
    // _is_complete_start_load_bundles stays false, and the error key tells the title to wait.
    if (!list) return ReportFailure(BundleListFileName);
    ResourceManager& manager = ResourceManager::Instance();
    manager._is_download = false;
    manager._total_download_size = manager._current_download_size = 0;
    // Plan sets this to false on the first cached bundle, so it stays true only when none of the
    // listed bundles is in the cache.
    manager._is_first_caching = true;
    // A copy, since Plan fills in the address and flags, and bundleInfoList may be replaced later.
    _current_bundles = list->_bundle_info_list;
    for (msBundleInfo& bundle : _current_bundles) Plan(bundle);
    _is_complete_start_load_bundles = true;
}

// Decides the source of one bundle and whether it counts as a download. If the built-in list has
// version 1 and the host's has version 2, the host's address is used, and the size is added to the
// total unless version 2 is cached.
void ResourceManager_AssetBundles::Plan(msBundleInfo& bundle) const {
    const auto shipped = _streaming_crc_list.find(bundle._bundle_name);
    // The name alone is not enough: a built-in bundle of another version is out of date for this
    // list.
    bundle._is_streaming = shipped != _streaming_crc_list.end() && shipped->second == bundle._version;
    bundle._url = bundle._is_streaming ? ContentPaths::BuiltInUrl() : ContentPaths::Current().host;

    ResourceManager& manager = ResourceManager::Instance();
    if (BundleCache::Current().Contains(bundle._bundle_name, bundle._version)) {
        BundleCache::Current().MarkUsed(bundle._bundle_name, bundle._version);
        manager._is_first_caching = false;
    } else if (!bundle._is_streaming) {
        bundle._is_download = manager._is_download = true;
        manager._total_download_size += bundle._file_size;
    }
}

void ResourceManager_AssetBundles::StartBundlesLoad() {
    ResourceManager& manager = ResourceManager::Instance();
    manager._progress_total_count = static_cast<float>(_current_bundles.size());
    manager._progress = manager._progress_complete_count = 0;
    manager._current_download_size = 0;
    _queue_load_bundles.clear();
    for (const msBundleInfo& bundle : _current_bundles) {
        // A bundle that is cached or built in gets size 0, so it moves the bar but adds nothing to
        // the downloaded bytes, matching the total that Plan summed.
        _queue_load_bundles.push_back({bundle._bundle_name, bundle._url, bundle._version,
                                       bundle._is_download ? bundle._file_size : 0, bundle._is_streaming});
    }
    // Called for an empty list too, which then finishes at once.
    StartNextOrFinish();
}

void ResourceManager_AssetBundles::AdvanceLoading() {
    // An empty list means that loading has not started or is over. Going on would declare it
    // finished before its start, or build the index again on each frame.
    if (_caching_enumerator_list.empty()) return;
    _caching_enumerator_list.remove_if([](Routine& routine) { return !routine.Step(); });
    if (_caching_enumerator_list.size() < MostRequestsAtOnce) StartNextOrFinish();
}

// Starts one queued bundle, or finishes when both the queue and the running routines are used up.
// When the queue is empty but routines still run, it does nothing.
void ResourceManager_AssetBundles::StartNextOrFinish() {
    if (!_queue_load_bundles.empty()) {
        // The routine takes its entry by value, so the entry lives on in the routine after the
        // queue drops it.
        _caching_enumerator_list.push_back(LoadBundle(std::move(_queue_load_bundles.front())));
        _queue_load_bundles.pop_front();
    } else if (_caching_enumerator_list.empty()) {
        _is_load_caching = false;
        BuildIndex();
    }
}

Routine ResourceManager_AssetBundles::LoadBundle(msLoadQueueInfo queued) {
    // Lives outside the renewal loop, so that a new request takes back what the broken one had
    // added: broken off at 0.6 and resumed at 0.1, the share is -0.5.
    float previous = 0;
    for (int renewals = 0;; ++renewals) {
        BundleRequest request(queued._url, queued._bundle_name, queued._verion);
        for (bool ended = false; !ended;) {
            // Polled before the first wait, so a request that ends at once costs no frame.
            ended = request.Poll();
            AddProgress(request.Progress() - previous, queued._file_size);
            previous = request.Progress();
            if (!ended) co_await NextFrame();
        }
        if (request.Result()) {
            _dic_bundle[queued._bundle_name] = request.Result();
            ++ResourceManager::Instance()._progress_complete_count;
            co_return;
        }
        // Only an interrupted transfer is tried again, and only while online. With three renewals
        // a bundle gets four requests at most.
        if (request.WasInterrupted() && !HttpClient::Instance().IsOffline() && renewals < MostRenewals) continue;
        // Takes back all the progress this bundle had added, so a failed one leaves no trace in
        // the bar.
        AddProgress(-previous, queued._file_size);
        LogWarning("The bundle {} could not be loaded: {}", queued._bundle_name, request.Error());
        // The other bundles go on loading; BuildIndex passes over the one that is missing.
        ReportFailure(queued._bundle_name);
        co_return;
    }
}

void ResourceManager_AssetBundles::BuildIndex() {
    for (const msBundleInfo& bundle : _current_bundles) {
        const auto loaded = _dic_bundle.find(bundle._bundle_name);
        if (loaded == _dic_bundle.end()) continue;
        for (const std::string& name : bundle._asset_names) {
            const std::string key = ResourceKey(name);
            // The index keeps the first entry of a key, so of two bundles with the same asset the
            // one earlier in the list serves it.
            _index.Add(key, {key, bundle._bundle_name, loaded->second, msResourceUtil::GetLanguageType(name)});
        }
    }
    // Entries just added cannot be found until the index is refreshed.
    Refresh();
    // Templates find what they name through the library, where the last mount wins; here the first bundle does.
    for (const msBundleInfo& bundle : _current_bundles | std::views::reverse) {
        const auto loaded = _dic_bundle.find(bundle._bundle_name);
        if (loaded != _dic_bundle.end()) AssetLibrary::Current().Mount(loaded->first, loaded->second);
    }
}

}  // namespace mivo
