/*
 * Serves resource requests from an index of source files. StartBundlesLoad builds the index in one
 * call, while preloads and queued requests advance in OnFrame. Load gives null here, so queued
 * requests still get their callbacks, with a null asset, but a preload only moves its progress
 * along.
 */
#include "core/resources/local/resource_manager_editor.h"

#include "base/clock.h"
#include "core/resources/asset_name.h"
#include "core/resources/resource_manager.h"

namespace mivo {

void ResourceManager_Editor::Clear() {
    _index = {};
    _async_load_list.clear();
}

void ResourceManager_Editor::StartBundlesLoad() {
    msFilePath::CollectFilePath(AssetName::RESOURCE_PATH);
    _index = {};
    for (const auto& [key, file] : msFilePath::p_dicFileContains()) _index.Add(key, file);
    Refresh();
}

void ResourceManager_Editor::StartPreLoad(PreloadList& preload_list, PreloadCallback preload_call) {
    _preload_end = false;
    _enumerator = Preload(&preload_list, std::move(preload_call));
}

Routine ResourceManager_Editor::Preload(PreloadList* preload_list, PreloadCallback preload_call) {
    ResourceManager& manager = ResourceManager::Instance();
    // The routine sleeps between entries, so it walks a copy that changes to the caller's list
    // cannot disturb. Entries added to that list meanwhile are not loaded, and go with the clear
    // at the end.
    const PreloadList pending = *preload_list;
    manager._progress_complete_count = 0;
    manager._progress_total_count = static_cast<float>(pending.size());
    for (const auto& [key, wish] : pending) {
        if (const AssetPtr<Asset> asset = Load(key, wish.second, true)) preload_call(wish.first, key, asset);
        // With 4 entries the first step gives 0.25. An empty list never gets here, so nothing is
        // divided by zero.
        manager._progress = ++manager._progress_complete_count / manager._progress_total_count;
        co_await NextFrame();
    }
    manager._progress = 1;
    preload_list->clear();
    _preload_end = true;
}

// The pointer leads into the queue, and holds only until OnFrame takes that request out or the
// list is cleared.
AsyncLoadQueueInfo* ResourceManager_Editor::GetAsyncInfo(std::string_view file_name, WantedKind type) {
    const auto found =
        std::ranges::find_if(_async_load_list, [&](const auto& each) { return each.IsFor(file_name, type); });
    return found == _async_load_list.end() ? nullptr : &*found;
}

void ResourceManager_Editor::OnFrame() {
    constexpr double Budget = 30e-6;
    if (!_enumerator.IsDone()) _enumerator.Step();
    const double start = Clock::Monotonic();
    while (!_async_load_list.empty()) {
        // The request leaves the queue before its callbacks run, as these may add requests or
        // clear the list.
        const AsyncLoadQueueInfo request = std::move(_async_load_list.front());
        _async_load_list.pop_front();
        const AssetPtr<Asset> asset = Load(request._file_name, request._type, true);
        request.RunCallbacks(asset);
        ResourceManager::Instance().AddPreloadObject(request._preload_type, request._file_name, asset);
        // Testing the time after the work lets at least one request through each frame, however
        // slow it is.
        if (Clock::Monotonic() - start > Budget) break;
    }
}

}  // namespace mivo
