// mivo-bench: the device's half of the benchmark. It plays the real game with the pilot, measures each figure beside
// its reference in the same run, and prints a Markdown table.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "base/scratch_folder.h"
#include "bench/measures.h"
#include "bench/processes.h"

namespace {

using namespace mivo::bench;

// The measures run in this order, whatever the order on the command line. A new entry also needs
// its name in the check in main, or it could not be chosen. The lambda is there because
// MeasureShuffle takes no scratch folder.
constexpr std::pair<std::string_view, Figures (*)(const Scratch&)> Measures[] = {
    {"frames", MeasureFrames}, {"shuffle", [](const Scratch&) { return MeasureShuffle(); }},
    {"start", MeasureStart},   {"memory", MeasureMemory},
    {"idle", MeasureIdle},
};

// A figure without a goal gets an empty last cell instead of a verdict.
void Print(const Figure& figure) {
    const char* verdict = figure.reached ? "reached" : "**missed**";
    fmt::print("| {} | {} | {} | {} | {} |\n", figure.what, figure.measured, figure.reference, figure.goal,
               figure.goal.empty() ? "" : verdict);
    // Shows each row as soon as it is known, even into a pipe, since the next measure may take
    // long.
    std::fflush(stdout);
}

// Stays 0 if the system gives no load average.
double MachineLoad() {
    double lastMinute = 0;
    getloadavg(&lastMinute, 1);
    return lastMinute;
}

void Bench(const std::vector<std::string>& names) {
    const mivo::ScratchFolder folder;
    // The link is resolved to the program's own path, from which the child processes are started.
    const Scratch scratch{folder.Root(), std::filesystem::canonical("/proc/self/exe")};
    fmt::print("{} cores, with a load average of {:.1f} at the start.\n\n", std::thread::hardware_concurrency(),
               MachineLoad());
    fmt::print("| what | measured | reference | goal | |\n|---|---|---|---|---|\n");
    for (const auto& [name, measure] : Measures) {
        if (!names.empty() && std::ranges::count(names, name) == 0) continue;
        for (const Figure& figure : measure(scratch)) Print(figure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures Mivo Journey on this device, and prints a Markdown table.", "mivo-bench");
    std::vector<std::string> names;
    app.add_option("figures", names, "Only these")
        ->check(CLI::IsMember({"frames", "shuffle", "start", "memory", "idle"}));
    ChildRole role;
    DescribeChildRoles(app, role);
    try {
        app.parse(argc, argv);
        // A child leaves here, before Bench, so it prints its readings without a table and starts
        // no measures itself.
        if (role.IsSet()) return RunChildRole(role);
        Bench(names);
        return 0;
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too; exit prints the text and gives the fitting exit code.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "mivo-bench: " << error.what() << std::endl;
        return 1;
    }
}
