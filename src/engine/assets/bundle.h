// A bundle: many assets in one file, each decoded when first asked for and shared from then on.
//
//     "MIVOBDL1" | version (16 bytes: the hash of all that follows) | count (uint32)
//     for each asset: kind | file name | built-in path (three strings) | length (uint32)
//     the assets' bytes, in the same order
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/bundle_version.h"
#include "engine/assets/mapped_file.h"

namespace mivo {

/// An asset on its way into a bundle.
struct PackedAsset {
    AssetKind kind{};
    /// Without the kind's extension; a text's name has its own ("SoundList.json").
    std::string name;
    Bytes bytes;
    /// Such as "Prefab/UI_Shop", with no extension; empty for an asset that is found by name only.
    std::string builtInPath;
};

Bytes WriteBundle(std::span<const PackedAsset> assets);

struct BundleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Bundle {
public:
    struct Entry {
        AssetKind kind{};
        std::string fileName;
        std::string builtInPath;
        BytesView bytes;
    };

    /// Reads the table of contents and nothing else. Throws BundleError when it does not fit the file.
    explicit Bundle(SharedBytes file);
    /// For a file from outside: also throws unless every byte is that of the `expected` version.
    static std::shared_ptr<Bundle> OpenVerified(SharedBytes file, const BundleVersion& expected);

    const BundleVersion& Version() const { return _version; }
    const std::vector<Entry>& Entries() const { return _entries; }

    /// The asset of one of the Entries(). Null when its bytes cannot be decoded.
    AssetPtr<Asset> Load(std::size_t index);
    /// By file name in any letter case. Null when there is none, or it is not of the `kind` given.
    AssetPtr<Asset> Load(std::string_view fileName, std::optional<AssetKind> kind);

    /// Lets go of the decoded assets that nobody else holds, and says how many they were.
    int ReleaseUnused();

private:
    SharedBytes _file;
    BundleVersion _version;
    std::vector<Entry> _entries;
    std::vector<AssetPtr<Asset>> _decoded;
    std::map<std::string, std::size_t> _indexByKey;
};

}  // namespace mivo
