// What is loaded from content, shared by all who use it, and found by its file name alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

/// Each class of asset has one, as `static const AssetKind Kind`.
struct AssetKind {
    /// What messages and the packer's catalogues call it: "sprite".
    std::string_view noun;
    /// With its dot: ".png".
    std::string_view extension;
    /// Null when the bytes are not such an asset.
    std::shared_ptr<Asset> (*decode)(std::string_view bytes);
};

/// The asset of that name, given without its extension, from whatever content is mounted; null when there is none.
AssetPtr<Asset> FindAsset(const AssetKind& kind, std::string_view name);

template <class T>
AssetPtr<T> FindAsset(std::string_view name) {
    return std::dynamic_pointer_cast<const T>(FindAsset(T::Kind, name));
}

}  // namespace mivo
