// mivo-faults: the player's journey, played again and again with a fault at a different point each time.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "base/scratch_folder.h"
#include "faults/fault_journey.h"

namespace {

using namespace mivo::faults;

struct Options {
    int runs = 100;
    int first = 0;
    std::string folder;
    bool verbose = false;
};

struct Tally {
    int runs = 0, held = 0, stoppedEarly = 0, diverged = 0;
    double seconds = 0;
};

int Run(const Options& options) {
    std::optional<mivo::ScratchFolder> scratch;
    // The scratch folder is held outside this expression and declared before the journey, so it
    // outlives the journey that works in it.
    const mivo::Path folder = options.folder.empty() ? scratch.emplace().Root() : mivo::Path(options.folder);
    // Throws if the journey fails or varies without a fault, since the variants would then have
    // nothing to be compared with.
    FaultJourney journey(folder);
    fmt::print("A journey without a fault makes {} requests; its holdings step by step:\n", journey.Requests());
    for (const Holdings& holdings : journey.Reference()) fmt::print("  {}\n", Describe(holdings));

    // An entry appears with a fault's first run, so each row printed below has at least one run to
    // divide by.
    std::map<Fault, Tally> tallies;
    int failed = 0;
    // With --first 20 and --runs 5 these are the variants 20 to 24. A variant's plan follows from
    // its number and the reference's request count, so --first 23 --runs 1 plays number 23 alone.
    for (int variant = options.first; variant < options.first + options.runs; ++variant) {
        const Outcome outcome = journey.Run(variant);
        Tally& tally = tallies[outcome.plan.fault];
        ++tally.runs;
        // Each comparison adds 0 or 1. A run that stopped early or diverged can still count as
        // held, as only its problems decide that.
        tally.held += outcome.problems.empty();
        tally.stoppedEarly += !outcome.stoppedBy.empty();
        tally.diverged += !outcome.diverged.empty();
        tally.seconds += outcome.seconds;
        const bool show = options.verbose || !outcome.problems.empty();
        if (show) {
            fmt::print("variant {}: {} at request {} ({}), {} steps done{}{}\n", outcome.variant,
                       mivo::EnumName(outcome.plan.fault), outcome.plan.at, outcome.hit, outcome.stepsDone,
                       outcome.stoppedBy.empty() ? "" : "; stopped by " + outcome.stoppedBy,
                       outcome.diverged.empty() ? "" : "; " + outcome.diverged);
            for (const std::string& problem : outcome.problems) fmt::print("  PROBLEM {}\n", problem);
        }
        failed += !outcome.problems.empty();
        // Output to a pipe or file is buffered, so without this a long series would show its
        // results late.
        std::fflush(stdout);
    }

    fmt::print("\n| fault | runs | all held | journey cut short | went its own way | seconds a run |\n");
    fmt::print("|---|---:|---:|---:|---:|---:|\n");
    Tally total;
    for (const auto& [fault, tally] : tallies) {
        fmt::print("| {} | {} | {} | {} | {} | {:.1f} |\n", mivo::EnumName(fault), tally.runs, tally.held,
                   tally.stoppedEarly, tally.diverged, tally.seconds / tally.runs);
        total.runs += tally.runs, total.held += tally.held, total.stoppedEarly += tally.stoppedEarly;
        total.diverged += tally.diverged, total.seconds += tally.seconds;
    }
    fmt::print("| all | {} | {} | {} | {} | {:.1f} |\n", total.runs, total.held, total.stoppedEarly, total.diverged,
               total.seconds / std::max(1, total.runs));
    // 1 means that at least one variant had a problem; main gives 2 when an exception ended the
    // series.
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays one journey many times, each with a fault at another point, and checks what the player keeps");
    Options options;
    // Options take over these defaults as they are added, so this has to come first for the help
    // to show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", options.runs, "How many variants")->check(CLI::Range(1, 1'000'000));
    app.add_option("--first", options.first, "The first variant's number")->check(CLI::Range(0, 1'000'000));
    app.add_option("--folder", options.folder, "Keeps the devices and databases here, the last run's for a look");
    app.add_flag("--verbose", options.verbose, "A line for every run, not only for those that break a promise");
    // The macro returns from main by itself, with the library's own exit code, for --help and for
    // arguments that do not parse.
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mivo-faults: {}\n", error.what());
        return 2;
    }
}
