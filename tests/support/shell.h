// Lets a test hold our work against a standard tool's.
#pragma once

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace mivo {

/// What the command makes of the input.
inline Bytes Piped(const std::string& command, BytesView input) {
    const TempFolder folder;
    const std::string line = command + " <" + folder.Write("in", input).string() + " >" + (folder / "out").string();
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return ReadFile(folder / "out").value_or("");
}

}  // namespace mivo
