// One run of the packer, from the sources to the packed folders.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "pack/step.h"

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

/// Runs the steps, then publishes what they made.
PackResult Pack(const PackFolders& folders, const std::vector<Step>& steps = Steps());

}  // namespace mivo::pack
