// The game's one way to an asset: by file name, through the preload caches, from the loaded bundles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "base/bytes.h"
#include "core/components/singleton.h"
#include "core/resources/resource_manage_base.h"
#include "core/resources/screen_resources.h"

namespace mivo {

class ObjectTemplate;
class Sprite;

struct PreloadInfo {
    Preload_Type _preload_type = Preload_Type::None;
    std::string _file_name;
    /// Known for what start-up collects; a load may be of any kind.
    WantedKind _res_type;
    AssetPtr<Asset> _object;
};

/// Folders and letter case never matter in a name. Before Init every query gives nothing and every command does
/// nothing.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// Starts afresh with empty caches and a new back end, and collects the built-in folder "Global".
    void Init();
    void SetScreenResources(std::shared_ptr<ScreenResources> screens) { _screens = std::move(screens); }

    // Loading. What is missing gives null; with `is_log` it is also noted in the asset library.

    /// A name that is cached is answered from the cache, whatever its kind.
    AssetPtr<Asset> Load(std::string_view file_name, WantedKind type, Preload_Type preload_type = Preload_Type::None,
                         bool is_log = true);
    /// The name of a sprite, a material or a clip needs no extension.
    template <class T>
    AssetPtr<T> Load(std::string_view filename, Preload_Type preload_type = Preload_Type::None, bool is_log = true) {
        return std::dynamic_pointer_cast<const T>(Load(NameForKind(filename, T::Kind), T::Kind, preload_type, is_log));
    }
    AssetPtr<Sprite> LoadSprite(std::string_view atlasname, std::string_view filename,
                                Preload_Type preloadtype = Preload_Type::None);
    AssetPtr<ObjectTemplate> LoadPrefab(std::string_view file_name, Preload_Type type = Preload_Type::None,
                                        bool is_log = true);
    /// A download of that name comes before the packed file; "" when there is neither.
    std::string LoadText(std::string_view file_name);
    std::optional<Bytes> LoadBytes(std::string_view file_name, bool is_log = true);

    // Instances. A missing template throws std::runtime_error.

    /// At scale one and local position zero.
    SceneObject* LoadPrefabWithInstantiate(std::string_view file_name, SceneObject* parent = nullptr);
    /// Null when the pool has nothing to give. The sizes count only at a scene's first request for the template.
    SceneObject* LoadPrefabWithInstantiatePool(std::string_view file_name, SceneObject* parent, int addPool = 0,
                                               int minPool = 1, int maxPool = 100);
    SceneObject* LoadPrefabWithInstantiatePool(std::string_view file_name, E_Canvas_SortOrder sort_order,
                                               int addPool = 0, int minPool = 1, int maxPool = 100);
    void ClearPoolList();

    // Preloading: register, start, and poll until complete.

    void AddPreload(Preload_Type load_type, std::string_view file_name, WantedKind type = {});
    void AddPreloadPrefab(Preload_Type load_type, std::string_view file_name);
    void AddPreloadPrefab(Preload_Type load_type, E_UIType ui_type);
    void StartPreLoad();
    bool IsPreloadComplete() const { return _instance && _instance->IsAsyncLoadComplete(); }
    /// With `is_add`, joins a like request that is under way. Always true.
    bool AddAsyncLoadData(Preload_Type preload_type, std::string_view file_name, WantedKind type,
                          LoadAsyncCallback complete_call_back = {}, std::any call_param = {}, bool is_add = true);
    /// The callbacks of the dropped requests never run.
    void ClearAsyncList();
    /// These two are for a back end to answer; the manager itself knows of none.
    AsyncLoadQueueInfo* GetAsyncInfo(std::string_view /*file_name*/, WantedKind /*type*/) const { return nullptr; }
    bool IsExistResource(std::string_view /*file_name*/) const { return false; }

    // The caches.

    void AddPreloadObject(Preload_Type preload_type, const std::string& file_name_upper, AssetPtr<Asset> obj);
    bool IsPreload(std::string_view file_name) const;
    void ClearPreload(Preload_Type loadtype) { CacheOf(loadtype).clear(); }
    /// After a change of language.
    void Refresh();
    void Clear();

    // Bundles: read the host's list and plan, then load the plan. A failure of either step shows in the downloader's
    // p_error_key; to try again, empty the key and begin at LoadBundleInfo.

    void LoadBundleInfo();
    bool IsCompleteLoadStartBundles() const { return _instance && _instance->IsCompleteLoadStartBundles(); }
    void StartBundlesLoad();
    bool IsBundlesLoadComplete() const { return _instance && _instance->IsBundlesLoadComplete(); }
    void SecondBundlesLoad();
    bool IsCompleteLoadSecondBundles() const { return _instance && _instance->IsCompleteLoadSecondBundles(); }

    /// "1.5 KB"
    static std::string GetFileSize(std::int64_t byteCount);

    bool Is_bundle_Streaming_assets() const { return _is_bundle_Streaming_assets; }
    void SetBundleStreaming(bool isRead) { _is_bundle_Streaming_assets = isRead; }

    // The running batch of bundles or preloads, as the back end reports it.
    float _progress = 0;
    float _progress_total_count = 0;
    float _progress_complete_count = 0;
    /// None of the listed bundles was in the device's cache.
    bool _is_first_caching = false;
    bool _is_download = false;
    std::int64_t _current_download_size = 0;
    std::int64_t _total_download_size = 0;

private:
    using PreloadCache = std::unordered_map<std::string, PreloadInfo>;

    static std::string NameForKind(std::string_view name, AssetKind kind);
    PreloadCache& CacheOf(Preload_Type type) { return _dic_preload.at(static_cast<std::size_t>(type)); }
    const PreloadInfo* FindCached(const std::string& key) const;
    AssetPtr<ObjectTemplate> RequirePrefab(std::string_view file_name);
    void CollectGlobal();

    Ref<ResourceManageBase> _instance;
    std::array<PreloadCache, 5> _dic_preload;
    PreloadList _dic_preload_list;
    std::set<std::string> _lstInitPool;
    bool _is_bundle_Streaming_assets = false;
    std::shared_ptr<ScreenResources> _screens;
};

}  // namespace mivo
