/*
 * Gathers what the steps make in three maps, with one mutex around each addition so that parallel
 * jobs can share the object. Asset names are compared without regard to case.
 */
#include "pack/outputs.h"

#include "base/strings.h"

namespace mivo::pack {

void Outputs::AddAsset(BundlePlace bundle, PackedAsset asset) {
    // The key is built first, because the asset is moved away below.
    std::string key = ToUpper(AssetFileName(asset.kind, asset.name));
    const std::scoped_lock lock(_mutex);
    // The first asset under a name stays and a later one is dropped, whereas the two file maps
    // keep the latest.
    _assets.emplace(std::move(key), Placed{std::move(bundle), std::move(asset)});
}

void Outputs::AddDataFile(std::string fileName, Bytes bytes) {
    const std::scoped_lock lock(_mutex);
    _dataFiles.insert_or_assign(std::move(fileName), std::move(bytes));
}

void Outputs::AddBuiltInFile(std::string fileName, Bytes bytes) {
    const std::scoped_lock lock(_mutex);
    _builtInFiles.insert_or_assign(std::move(fileName), std::move(bytes));
}

bool Outputs::IsHostOnly(std::string_view noun, std::string_view name) const {
    return std::ranges::any_of(EnumValues<AssetKind>(), [&](AssetKind kind) {
        if (AssetNoun(kind) != noun) return false;
        const auto found = _assets.find(ToUpper(AssetFileName(kind, name)));
        return found != _assets.end() && !found->second.bundle.shipped;
    });
}

}  // namespace mivo::pack
