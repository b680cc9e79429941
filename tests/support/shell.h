// Runs a command line, for tests of the programs as a person meets them, and to hold our work against a tool's.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace mivo {

struct ShellResult {
    int exitCode = -1;
    /// Both streams.
    std::string output;
};

inline ShellResult RunShell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return result;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(letter);
    if (const int status = pclose(pipe); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

/// What the command makes of the input.
inline Bytes Piped(const std::string& command, BytesView input) {
    const TempFolder folder;
    const std::string line = command + " <" + folder.Write("in", input).string() + " >" + (folder / "out").string();
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return ReadFile(folder / "out").value_or("");
}

}  // namespace mivo
