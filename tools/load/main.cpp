// mivo-load: a crowd of players for servers on this machine, and the server's half of the benchmark.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "load/bench/figures.h"
#include "load/crowd.h"
#include "server/http/http_listener.h"

namespace {

using namespace mivo::load;

struct PlayOptions {
    std::vector<int> ports;
    int players = 1000;
    int playing = 100;
    double seconds = 10;
    double pace = 2;
};

void Play(const PlayOptions& options) {
    // No more can play than have joined: --players 50 with the usual 100 playing gives 50.
    const int playing = std::min(options.playing, options.players);
    Crowd crowd(options.ports);
    crowd.Join(options.players, true);
    const Tally tally = crowd.Play(playing, Seconds(options.seconds), Seconds(options.pace));
    const int damaged = crowd.CountDamagedSaves(playing);
    // Printed before the check below, so that a run that fails still shows its figures.
    fmt::print("{:.0f} results a second, heard within {:.1f} ms (median) and {:.1f} ms (p99); {} requests repeated\n",
               tally.ResultsPerSecond(), tally.Delay(0.5), tally.Delay(0.99), crowd.Repeats());
    // The exception leaves through app.parse and makes main return 1, so a script can tell a bad
    // run by its exit status.
    if (damaged > 0 || tally.unheard > 0)
        throw std::runtime_error(fmt::format("{} saves are damaged, {} changes went unheard", damaged, tally.unheard));
}

void DescribePlay(CLI::App& verb, PlayOptions& options) {
    // Must come before the options are added, because options take over these defaults when they
    // are created. It makes the help show the values that PlayOptions starts with.
    verb.option_defaults()->always_capture_default();
    verb.add_option("--port", options.ports, "Of a server on 127.0.0.1; several when they share a database")
        ->required()
        ->check(CLI::Range(1, 65535));
    verb.add_option("--players", options.players, "How many listen")->check(CLI::Range(1, 100'000));
    verb.add_option("--playing", options.playing, "How many of them clear stages")->check(CLI::Range(1, 100'000));
    verb.add_option("--seconds", options.seconds, "For how long")->check(CLI::Range(0.1, 600.0));
    verb.add_option("--pace", options.pace, "Seconds to a stage; 0 is flat out")->check(CLI::Range(0.0, 60.0));
    // Runs inside app.parse, after the options have been filled. The lambda refers to the caller's
    // struct, which must therefore outlive the parse.
    verb.callback([&] { Play(options); });
}

struct BenchOptions {
    std::vector<std::string> figures;
    std::string storage;
};

void Bench(const BenchOptions& options) {
    std::vector kinds{StorageKind::SQLite, StorageKind::PostgreSQL};
    // Both kinds stay in the list unless the text names one of them.
    if (const auto only = mivo::ParseEnum<StorageKind>(options.storage)) kinds = {*only};
    RunBench(kinds, options.figures);
}

void DescribeBench(CLI::App& verb, BenchOptions& options) {
    verb.add_option("figures", options.figures, "Only these")
        ->check(CLI::IsMember({"listeners", "results", "ranking"}));
    // A transform and not a check, because it replaces what was typed by the spelling in the set:
    // "sqlite" reaches Bench as "SQLite", which is how the enum spells it.
    verb.add_option("--storage", options.storage, "Only on this")
        ->transform(CLI::IsMember({"SQLite", "PostgreSQL"}, CLI::ignore_case));
    verb.callback([&] { Bench(options); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Puts Mivo Journey's server under load, on this machine only.", "mivo-load");
    // Declared outside the try block and before the verbs, whose options and callbacks keep
    // references to them.
    PlayOptions play;
    BenchOptions bench;
    try {
        mivo::server::AllowManyConnections();
        DescribePlay(*app.add_subcommand("play", "Plays on running servers, and leaves its players in their database"),
                     play);
        DescribeBench(*app.add_subcommand("bench", "Measures servers of its own, and prints a Markdown table"), bench);
        app.require_subcommand(1);
        // The chosen verb does all its work in this call, so failures of the run and mistakes on
        // the command line both end in the handlers below.
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. This handler has to stand before the one
        // for std::exception, which would otherwise catch it and report an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "mivo-load: " << error.what() << std::endl;
        return 1;
    }
}
