/*
 * Answers asset requests by name from the caches, and otherwise through the back end that Init
 * creates, caching what is found. The typed loaders settle the file name and go through Load,
 * while text and bytes ask the downloader first. Template requests can go on to make instances,
 * directly or from a pool that is set up at the first request. Until Init has run, Load gives null
 * and the bundle steps do nothing.
 */
#include "core/resources/resource_manager.h"

#include "base/strings.h"
#include "core/resources/bundles/resource_manager_asset_bundles.h"
#include "core/resources/download/download_manager.h"
#include "core/resources/pools/object_pool_manager.h"
#include "core/resources/resource_util.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

namespace mivo {

void ResourceManager::Init() {
    _dic_preload = {};
    if (_instance) {
        // Destruction waits for the end of the frame, and until then the old back end must not act.
        _instance->Object().SetActive(false);
        _instance->Object().Destroy();
    }
    SceneObject& object = SceneObject::Create("ResourceObject");
    object.KeepAcrossScenes();
    // The back end lives on an object that survives scene changes, so loaded bundles are not tied
    // to one scene.
    _instance = &object.AddComponent<ResourceManager_AssetBundles>();
    _instance->Init();
    CollectGlobal();
}

void ResourceManager::CollectGlobal() {
    for (const auto& [kind, asset] : AssetLibrary::Current().LoadBuiltInFolder("Global")) {
        if (kind != AssetKind::Template && kind != AssetKind::Text && kind != AssetKind::Sprite) continue;
        // Text assets are keyed with ".bytes", so a text named "Table" is found as "TABLE.BYTES".
        const std::string key =
            ToUpper(kind == AssetKind::Text ? asset->Name() + ".bytes" : AssetFileName(kind, asset->Name()));
        // With emplace, the first asset to claim a key keeps it.
        CacheOf(Preload_Type::Global).emplace(key, PreloadInfo{Preload_Type::Global, key, kind, asset});
    }
}

// Replaces whatever extension the name has, and drops its folders, for the four kinds below; other
// names pass unchanged. An empty name stays empty, so that Load still turns it away.
std::string ResourceManager::NameForKind(std::string_view name, AssetKind kind) {
    const bool replaces = kind == AssetKind::Sprite || kind == AssetKind::Material || kind == AssetKind::AudioClip ||
                          kind == AssetKind::VideoClip;
    return replaces && !name.empty() ? AssetFileName(kind, AssetStem(name)) : std::string(name);
}

AssetPtr<Asset> ResourceManager::Load(std::string_view file_name, WantedKind type, Preload_Type preload_type,
                                      bool is_log) {
    if (!_instance || file_name.empty()) return nullptr;
    // Cache and back end share this key: "ui/Icon.png" becomes "ICON.PNG".
    const std::string key = ResourceKey(file_name);
    // The wanted kind is not compared here. If the cached asset is of another kind, the cast in
    // the typed Load gives null.
    if (const PreloadInfo* cached = FindCached(key)) return cached->_object;
    AssetPtr<Asset> asset = _instance->Load(key, type, is_log);
    if (!asset && is_log) AssetLibrary::Current().NoteMissing(AssetNoun(type.value_or(AssetKind::Text)), file_name);
    // AddPreloadObject drops a null asset, so a miss is not remembered and the next request asks
    // the back end again.
    if (preload_type != Preload_Type::Skip) AddPreloadObject(preload_type, key, asset);
    return asset;
}

AssetPtr<Sprite> ResourceManager::LoadSprite(std::string_view atlasname, std::string_view filename,
                                             Preload_Type preloadtype) {
    // It is the atlas that goes into the cache, not the sprite; further sprites of the same atlas
    // are then found without another load.
    const auto atlas = Load<SpriteAtlas>(AssetFileName(SpriteAtlas::Kind, AssetStem(atlasname)), preloadtype);
    return atlas ? atlas->Find(AssetStem(filename)) : nullptr;
}

AssetPtr<ObjectTemplate> ResourceManager::LoadPrefab(std::string_view file_name, Preload_Type type, bool is_log) {
    if (file_name.empty()) return nullptr;
    return Load<ObjectTemplate>(AssetFileName(ObjectTemplate::Kind, AssetStem(file_name)), type, is_log);
}

std::string ResourceManager::LoadText(std::string_view file_name) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = DownloadManager::Instance().GetDownloadText(file_name);
    // A download holding nothing but the mark returns "" here and does not fall back to the packed
    // file, whereas a wholly empty one does.
    if (text.starts_with(ByteOrderMark)) return text.substr(ByteOrderMark.size());
    if (!text.empty()) return text;
    const auto asset = Load<TextAsset>(file_name);
    return asset ? asset->Text() : "";
}

std::optional<Bytes> ResourceManager::LoadBytes(std::string_view file_name, bool is_log) {
    // An empty download still counts as found here, unlike in LoadText, because the optional tells
    // it from a missing one.
    if (std::optional<Bytes> bytes = DownloadManager::Instance().GetDownloadBytes(file_name)) return bytes;
    const auto asset = Load<TextAsset>(file_name, Preload_Type::None, is_log);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

AssetPtr<ObjectTemplate> ResourceManager::RequirePrefab(std::string_view file_name) {
    AssetPtr<ObjectTemplate> prefab = LoadPrefab(file_name);
    if (!prefab) throw std::runtime_error(fmt::format("There is no template \"{}\"", file_name));
    return prefab;
}

SceneObject* ResourceManager::LoadPrefabWithInstantiate(std::string_view file_name, SceneObject* parent) {
    SceneObject& object = Instantiate(*RequirePrefab(file_name), parent);
    // Set after instantiation, so these override the scale and position stored in the template.
    object.GetTransform().SetScale(1);
    object.GetTransform().SetLocalPosition(Vec2(0));
    return &object;
}

SceneObject* ResourceManager::LoadPrefabWithInstantiatePool(std::string_view file_name, SceneObject* parent,
                                                            int addPool, int minPool, int maxPool) {
    const AssetPtr<ObjectTemplate> prefab = RequirePrefab(file_name);
    auto& pools = BR_ObjectPool::ObjectPoolManager::Instance();
    // The insert succeeds only for a name not yet in the set, so the pool is set up once and later
    // sizes are ignored. A maximum below the minimum is raised to it: 5 and 3 become 5 and 5.
    if (_lstInitPool.insert(prefab->Name()).second) {
        pools.InitializeSpawn(prefab, static_cast<float>(addPool), minPool, std::max(minPool, maxPool));
    }
    return pools.Spawn(prefab->Name(), parent);
}

SceneObject* ResourceManager::LoadPrefabWithInstantiatePool(std::string_view file_name, E_Canvas_SortOrder sort_order,
                                                            int addPool, int minPool, int maxPool) {
    SceneObject* canvas = _screens ? _screens->CanvasObject(sort_order) : nullptr;
    // Without a canvas this returns before the template is looked up, so a missing template does
    // not throw in that case.
    return canvas ? LoadPrefabWithInstantiatePool(file_name, canvas, addPool, minPool, maxPool) : nullptr;
}

void ResourceManager::ClearPoolList() {
    // Both must be emptied together: a name left in the set would make the next request spawn
    // without setting up its pool.
    _lstInitPool.clear();
    BR_ObjectPool::ObjectPoolManager::Instance().RemoveAll();
}

void ResourceManager::LoadBundleInfo() {
    if (_instance) _instance->LoadBundleInfo();
}

void ResourceManager::StartBundlesLoad() {
    if (_instance) _instance->StartBundlesLoad();
}

void ResourceManager::SecondBundlesLoad() {
    if (_instance) _instance->SecondBundlesLoad();
}

std::string ResourceManager::GetFileSize(std::int64_t byteCount) {
    // Tries the largest unit first and takes the first that fits at least once. 1536 is below the
    // GB and MB limits, gives 150 hundredths of a KB, and reads "1.5 KB".
    for (const auto& [bits, unit] : {std::pair(30, "GB"), std::pair(20, "MB"), std::pair(10, "KB")}) {
        if (byteCount < std::int64_t{1} << bits) continue;
        const double hundredths = std::round(std::ldexp(static_cast<double>(byteCount), -bits) * 100);
        return fmt::format("{} {}", hundredths / 100, unit);
    }
    // Sizes below 1024 end up here, and a negative count shows as 0.
    return fmt::format("{} Bytes", std::max<std::int64_t>(byteCount, 0));
}

}  // namespace mivo
