// A folder of the test's own, removed with all it holds when the test ends.
#pragma once

#include "base/scratch_folder.h"

namespace mivo {

using TempFolder = ScratchFolder;

}  // namespace mivo
