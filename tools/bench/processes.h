// What is measured in a process of its own, so that nothing else that the run did weighs on it.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace mivo::bench {

/// The bench program's hidden parts, which the parent starts and reads.
struct ChildRole {
    /// "window", "stages" or "idle".
    std::string role;
    std::string home;
    /// For "idle": "focused", "unfocused" or "minimised".
    std::string state;
    double seconds = 10;

    bool IsSet() const { return !role.empty(); }
};

void DescribeChildRoles(CLI::App& app, ChildRole& role);
int RunChildRole(const ChildRole& role);

}  // namespace mivo::bench
