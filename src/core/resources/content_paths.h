// The two base addresses from which bundles and their lists are read.
#pragma once

#include <string>

#include "base/files.h"

namespace mivo {

struct ContentPaths {
    static ContentPaths& Current();
    /// The address of the built-in data folder.
    static std::string BuiltInUrl();

    /// This version's folder on the content host, ending with "/". The start-up sets it.
    std::string host;
};

/// "file://", the folder and a closing "/", escaped as an address must be.
std::string FolderUrl(const Path& folder);

}  // namespace mivo
