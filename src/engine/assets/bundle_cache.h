// The device's store of downloaded bundles. It is keyed by name and version, never by address, so a change of host
// downloads nothing again.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/bundle.h"

namespace mivo {

class BundleCache {
public:
    /// The run's cache. It holds and keeps nothing until it is given a folder.
    static BundleCache& Current();

    void SetFolder(Path folder) { _folder = std::move(folder); }
    /// Beyond this many bytes, storing a bundle pushes out those that were used longest ago.
    void SetLimit(std::uintmax_t bytes) { _limit = bytes; }

    bool Contains(std::string_view name, const BundleVersion& version) const;
    void MarkUsed(std::string_view name, const BundleVersion& version);
    /// Null when it is not there. A copy that has been damaged is removed.
    std::shared_ptr<Bundle> Open(std::string_view name, const BundleVersion& version);

    /// Keeps a downloaded file and opens it. Throws BundleError, with the cache as it was, unless the file is that
    /// version. When the disk takes nothing the bundle is still opened, from memory.
    std::shared_ptr<Bundle> Store(std::string_view name, const BundleVersion& version, Bytes file);

private:
    /// Empty with no folder, or for a name that would leave it.
    Path FileOf(std::string_view name, const BundleVersion& version) const;
    void Trim(const Path& keep);

    Path _folder;
    std::uintmax_t _limit = UINTMAX_MAX;
};

}  // namespace mivo
