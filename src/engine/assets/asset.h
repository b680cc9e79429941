// What is loaded from content, shared by all who use it, and found by its file name alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace mivo {

class Asset {
public:
    virtual ~Asset() = default;

    /// Without folder or extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// Each class of asset names its own as `Kind`. A scene is a template; a text is any file that is taken as it is.
MIVO_ENUM(AssetKind, Template, Sprite, SpriteAtlas, Material, Animation, VideoClip, AudioClip, Text);

/// What messages and the packer's catalogues call it: "sprite".
std::string_view AssetNoun(AssetKind kind);
/// The name with the kind's extension: "coin.png". A text's name has its own already.
std::string AssetFileName(AssetKind kind, std::string_view name);
/// The path without its folders.
std::string_view FileNamePart(std::string_view path);
/// The path without its folders and its last extension.
std::string_view AssetStem(std::string_view path);

/// The asset of that name, given without its extension, from whatever content is mounted; null when there is none.
AssetPtr<Asset> FindAsset(AssetKind kind, std::string_view name);
/// The asset that ships with the game under that path, such as "Prefab/UI_Toast"; null when there is none.
AssetPtr<Asset> LoadBuiltIn(AssetKind kind, std::string_view path);

template <class T>
AssetPtr<T> FindAsset(std::string_view name) {
    return std::dynamic_pointer_cast<const T>(FindAsset(T::Kind, name));
}

template <class T>
AssetPtr<T> LoadBuiltIn(std::string_view path) {
    return std::dynamic_pointer_cast<const T>(LoadBuiltIn(T::Kind, path));
}

}  // namespace mivo
