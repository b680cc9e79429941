// Runs a command line, for tests of the programs as a person meets them.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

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

}  // namespace mivo
