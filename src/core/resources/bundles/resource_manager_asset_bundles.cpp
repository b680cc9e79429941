// The back end's reads of assets, at once and over frames.
#include "core/resources/bundles/resource_manager_asset_bundles.h"

#include "core/resources/resource_manager.h"
#include "engine/assets/asset_library.h"

namespace mivo {
namespace {

/// A count and not a time, so that a run with a virtual clock repeats exactly.
constexpr std::size_t ReadsPerFrame = 8;

}  // namespace

// Unmounting comes first because it needs the names in _dic_bundle. The bundles themselves live on
// while others share them.
void ResourceManager_AssetBundles::Clear() {
    for (const auto& [name, bundle] : _dic_bundle) AssetLibrary::Current().Unmount(name);
    _dic_bundle.clear();
    _index = {};
    _queue_load_bundles.clear();
    _AsyncLoadReqList.clear();
    _streaming_crc_list.clear();
    _current_bundles.clear();
}

void ResourceManager_AssetBundles::OnFrame() {
    FinishAsyncReads();
    AdvanceLoading();
}

// Assets added to the library take precedence over those in bundles. The name must already be in
// the form of the index's keys; an unknown one gives null.
AssetPtr<Asset> ResourceManager_AssetBundles::Load(const std::string& upper_name, WantedKind type, bool /*is_log*/) {
    if (AssetPtr<Asset> added = AssetLibrary::Current().FindAdded(upper_name)) return added;
    const msAssetInfo* entry = _index.Find(upper_name);
    return entry ? entry->m_www->Load(entry->m_strFileName, type) : nullptr;
}

void ResourceManager_AssetBundles::StartPreLoad(PreloadList& preload_list, PreloadCallback preload_call) {
    ResourceManager& manager = ResourceManager::Instance();
    manager._progress = manager._progress_complete_count = 0;
    manager._progress_total_count = static_cast<float>(preload_list.size());
    // Holds `preload_call` by value, as it may run many frames after this function has returned.
    const auto count = [&manager, preload_call](const std::string& key, const AssetPtr<Asset>& asset,
                                                const std::any& type) {
        // A missing asset is counted too, or the progress would never reach 1. With 4 wishes, the
        // first one done gives 0.25.
        manager._progress = ++manager._progress_complete_count / manager._progress_total_count;
        if (asset) preload_call(std::any_cast<Preload_Type>(type), key, asset);
    };
    // The caller's list is emptied before the loop, so callbacks that run during it cannot disturb
    // the iteration.
    for (const auto& [key, wish] : std::exchange(preload_list, {})) {
        // The preload type is passed twice: once for storing the asset and once to come back to
        // the callback as `type`.
        manager.AddAsyncLoadData(wish.first, key, wish.second, count, wish.first, false);
    }
}

// A preloaded or unknown file is answered within this call, the latter with null. Only an indexed
// one waits for its turn, so callers must be ready for callbacks before the call returns.
void ResourceManager_AssetBundles::AddAsyncLoadData(AsyncLoadQueueInfo async_info) {
    ResourceManager& manager = ResourceManager::Instance();
    if (manager.IsPreload(async_info._file_name)) {
        async_info.RunCallbacks(manager.Load(async_info._file_name, async_info._type));
    } else if (const msAssetInfo* entry = _index.Find(async_info._file_name)) {
        // The index entry is copied, and its shared pointer keeps the bundle alive even if the
        // index is rebuilt meanwhile.
        _AsyncLoadReqList.push_back({std::move(async_info), *entry});
    } else {
        async_info.RunCallbacks(nullptr);
    }
}

AsyncLoadQueueInfo* ResourceManager_AssetBundles::GetAsyncInfo(std::string_view file_name, WantedKind type) {
    for (AsyncLoadBundleInfo& read : _AsyncLoadReqList) {
        if (read._async_info.IsFor(file_name, type)) return &read._async_info;
    }
    return nullptr;
}

// A callback may add reads or drop them all, so each is taken off the list before its callbacks run.
void ResourceManager_AssetBundles::FinishAsyncReads() {
    // The number is fixed beforehand, so reads added by callbacks wait for a later frame: 20
    // waiting reads take frames of 8, 8 and 4. The second test covers a callback that clears the
    // list.
    for (auto left = std::min(ReadsPerFrame, _AsyncLoadReqList.size()); left > 0 && !_AsyncLoadReqList.empty();
         --left) {
        const auto [request, entry] = std::move(_AsyncLoadReqList.front());
        _AsyncLoadReqList.pop_front();
        const AssetPtr<Asset> asset = entry.m_www->Load(entry.m_strFileName, request._type);
        // Done before the callbacks, and with a null asset as well when the read failed.
        ResourceManager::Instance().AddPreloadObject(request._preload_type, request._file_name, asset);
        request.RunCallbacks(asset);
    }
}

}  // namespace mivo
