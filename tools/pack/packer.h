// One run of the packer, from the sources to the packed folders.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace mivo::pack {

struct PackFolders {
    Path source;
    Path output;
    Path cache;
};

struct PackResult {
    /// "file:line: message". With any, nothing was written.
    std::vector<std::string> mistakes;
    int filesWritten = 0;
};

/// Runs every step, then publishes what they made.
PackResult Pack(const PackFolders& folders);

}  // namespace mivo::pack
