// What the steps have made, held until the content has proved free of mistakes.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/assets/bundle.h"

namespace mivo::pack {

struct BundlePlace {
    std::string fileName;
    /// Whether a copy goes into the built-in folder as well as onto the host.
    bool shipped = true;

    auto operator<=>(const BundlePlace&) const = default;
};

/// Adding is safe from any thread.
class Outputs {
public:
    struct Placed {
        BundlePlace bundle;
        PackedAsset asset;
    };

    void AddAsset(BundlePlace bundle, PackedAsset asset);
    /// A file on the host, which the host's bundle list names by the part before its first dot.
    void AddDataFile(std::string fileName, Bytes bytes);
    /// A file in the built-in folder.
    void AddBuiltInFile(std::string fileName, Bytes bytes);

    /// Whether there is such an asset, and the game has it only after a download.
    bool IsHostOnly(std::string_view noun, std::string_view name) const;

    /// By upper-case file name, so that the order of the jobs leaves no trace.
    const std::map<std::string, Placed>& Assets() const { return _assets; }
    const std::map<std::string, Bytes>& DataFiles() const { return _dataFiles; }
    const std::map<std::string, Bytes>& BuiltInFiles() const { return _builtInFiles; }

private:
    std::mutex _mutex;
    std::map<std::string, Placed> _assets;
    std::map<std::string, Bytes> _dataFiles;
    std::map<std::string, Bytes> _builtInFiles;
};

}  // namespace mivo::pack
