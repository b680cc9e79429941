// Lays the outputs out on disk: the bundles, the data files and the two bundle lists.
#pragma once

#include "base/files.h"
#include "pack/context.h"

namespace mivo::pack {

/// Brings `folder`/builtin and `folder`/host in line with what the steps made, and says how many files it wrote. A file
/// that is right already is not touched, and one that is no longer made is removed. Throws when it cannot write.
int Publish(const Context& context, const Path& folder);

}  // namespace mivo::pack
