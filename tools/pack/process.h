// Runs the outside programs that turn sources into pixels and sound.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace mivo::pack {

/// Runs a program from the PATH, with no shell, and returns what it printed. Throws std::runtime_error, with the
/// program's own complaint, when it is missing or fails.
Bytes RunProgram(const std::vector<std::string>& arguments, BytesView input = {});

}  // namespace mivo::pack
