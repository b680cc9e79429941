// The resource manager's caches, and the loads that fill them over frames.
#include "base/strings.h"
#include "core/resources/resource_manager.h"

namespace mivo {

// Searches the caches in the order of Preload_Type, so the first one holding the key wins. The
// pointer leads into the cache and is good only until that entry is removed.
const PreloadInfo* ResourceManager::FindCached(const std::string& key) const {
    for (const PreloadCache& cache : _dic_preload) {
        if (const auto found = cache.find(key); found != cache.end()) return &found->second;
    }
    return nullptr;
}

void ResourceManager::AddPreloadObject(Preload_Type preload_type, const std::string& file_name_upper,
                                       AssetPtr<Asset> obj) {
    // A null object is ignored, and emplace leaves an entry that is already there untouched, so a
    // second load of the same key does not replace the first.
    if (obj)
        CacheOf(preload_type)
            .emplace(file_name_upper, PreloadInfo{._file_name = file_name_upper, ._object = std::move(obj)});
}

bool ResourceManager::IsPreload(std::string_view file_name) const {
    return _instance && FindCached(ToUpper(file_name));
}

void ResourceManager::Refresh() {
    // Names loaded into this cache are looked up afresh in the new language; the other caches keep
    // what they hold.
    ClearPreload(Preload_Type::None);
    if (_instance) _instance->Refresh();
}

void ResourceManager::Clear() {
    _dic_preload_list.clear();
    // This drops the Global cache too, which only Init collects again.
    _dic_preload = {};
    if (_instance) _instance->Clear();
}

void ResourceManager::AddPreload(Preload_Type load_type, std::string_view file_name, WantedKind type) {
    if (file_name.empty()) return;
    const bool gainsExtension = type == AssetKind::Sprite || type == AssetKind::AudioClip;
    const std::string key = ToUpper(gainsExtension ? NameForKind(file_name, *type) : std::string(file_name));
    const auto holder =
        std::ranges::find_if(_dic_preload, [&](const PreloadCache& cache) { return cache.contains(key); });
    // A key that is still waiting, or that no cache holds, is registered, and a repeat overwrites
    // the earlier cache and kind. Otherwise the loaded asset just moves: "HERO.PNG" in Main,
    // registered for Battle, leaves Main without a new load.
    if (_dic_preload_list.contains(key) || holder == _dic_preload.end()) {
        _dic_preload_list[key] = {load_type, type};
        return;
    }
    PreloadInfo moved = std::move(holder->extract(key).mapped());
    moved._preload_type = load_type;
    CacheOf(load_type)[key] = std::move(moved);
}

void ResourceManager::AddPreloadPrefab(Preload_Type load_type, std::string_view file_name) {
    if (file_name.empty()) return;
    AddPreload(load_type, AssetFileName(AssetKind::Template, AssetStem(file_name)), AssetKind::Template);
}

void ResourceManager::AddPreloadPrefab(Preload_Type load_type, E_UIType ui_type) {
    if (_screens) AddPreloadPrefab(load_type, _screens->TemplateName(ui_type));
}

void ResourceManager::StartPreLoad() {
    if (!_instance || _dic_preload_list.empty()) return;
    // The list is handed over by reference and the back end empties it. Each loaded asset comes
    // back through AddPreloadObject, which files it in its cache.
    _instance->StartPreLoad(_dic_preload_list, std::bind_front(&ResourceManager::AddPreloadObject, this));
}

bool ResourceManager::AddAsyncLoadData(Preload_Type preload_type, std::string_view file_name, WantedKind type,
                                       LoadAsyncCallback complete_call_back, std::any call_param, bool is_add) {
    if (!_instance) return true;
    AsyncLoadQueueInfo request{ToUpper(file_name), type, preload_type};
    // Null means a new request has to be queued. The callback joins whichever of the two is used,
    // and must do so before the new request is moved away.
    AsyncLoadQueueInfo* underWay = is_add ? _instance->GetAsyncInfo(request._file_name, type) : nullptr;
    (underWay ? *underWay : request).AddCallback(std::move(complete_call_back), std::move(call_param));
    if (!underWay) _instance->AddAsyncLoadData(std::move(request));
    return true;
}

void ResourceManager::ClearAsyncList() {
    if (_instance) _instance->ClearAsyncList();
}

}  // namespace mivo
