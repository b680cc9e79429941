#include "engine/assets/asset.h"

#include "engine/assets/asset_library.h"

namespace mivo {
namespace {

struct KindFacts {
    std::string_view noun;
    std::string_view extension;
};

constexpr KindFacts FactsOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return {"template", ".prefab"};
        case AssetKind::Sprite: return {"sprite", ".png"};
        case AssetKind::SpriteAtlas: return {"atlas", ".spriteatlas"};
        case AssetKind::Material: return {"material", ".mat"};
        case AssetKind::Animation: return {"animation", ".anim"};
        case AssetKind::VideoClip: return {"video", ".mp4"};
        case AssetKind::AudioClip: return {"clip", ".mp3"};
        case AssetKind::Text: break;
    }
    return {"file", ""};
}

}  // namespace

std::string_view AssetNoun(AssetKind kind) {
    return FactsOf(kind).noun;
}

std::string AssetFileName(AssetKind kind, std::string_view name) {
    return std::string(name).append(FactsOf(kind).extension);
}

std::string_view FileNamePart(std::string_view path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string_view AssetStem(std::string_view path) {
    const std::string_view fileName = FileNamePart(path);
    return fileName.substr(0, fileName.rfind('.'));
}

AssetPtr<Asset> FindAsset(AssetKind kind, std::string_view name) {
    return AssetLibrary::Current().Find(kind, name);
}

AssetPtr<Asset> LoadBuiltIn(AssetKind kind, std::string_view path) {
    return AssetLibrary::Current().LoadBuiltIn(kind, path);
}

}  // namespace mivo
