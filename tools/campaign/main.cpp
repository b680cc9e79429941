// mivo-campaign: plays every stage with two bots, on several seeds at once, and charts how hard each one is.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <set>
#include <thread>

#include "base/scratch_folder.h"
#include "base/strings.h"
#include "campaign/report.h"
#include "campaign/runner.h"
#include "campaign/tuning.h"

namespace {

using namespace mivo;
using namespace mivo::campaign;

/// "1-5,9" is 1, 2, 3, 4, 5 and 9. Nothing when the text is not such a list.
std::optional<std::vector<std::uint64_t>> ParseList(std::string_view text) {
    // The set sorts the numbers and drops repeats, so "9,1-3,2" comes back as 1, 2, 3, 9.
    std::set<std::uint64_t> numbers;
    for (const std::string_view part : Split(text, ',')) {
        const std::size_t dash = part.find('-');
        // Without a dash, find gives npos, so substr takes the whole part and `last` below repeats
        // `first`: a lone 9 is handled as the range 9-9.
        const auto first = ParseNumber<std::uint64_t>(Trim(part.substr(0, dash)));
        const auto last =
            dash == std::string_view::npos ? first : ParseNumber<std::uint64_t>(Trim(part.substr(dash + 1)));
        // This bounds how much one mistyped range can insert. The difference is what counts, so
        // 1-100001 still passes and 1-100002 does not. The limit holds for each part, and a list
        // of several parts may be longer.
        constexpr std::uint64_t Most = 100'000;
        // The order of these tests matters. Both optionals must hold a number before they are
        // read, and the unsigned subtraction cannot wrap once `first` is known to be no greater
        // than `last`. One bad part makes the whole list invalid, and a reversed range such as 5-1
        // is refused, not swapped.
        if (!first || !last || *first > *last || *last - *first > Most) return std::nullopt;
        for (std::uint64_t number = *first; number <= *last; ++number) numbers.insert(number);
    }
    return std::vector(numbers.begin(), numbers.end());
}

// Adds an option whose text goes through ParseList while the command line is parsed. The callback
// keeps `name` as a pointer and `target` as a reference, so both must outlive options.parse. A
// text that is no list, or an empty one, throws a ValidationError, which main catches as a
// ParseError and hands to CLI11 to report.
void AddList(CLI::App& app, const char* name, const char* help, std::vector<std::uint64_t>& target) {
    app.add_option_function<std::string>(
           name,
           [name, &target](const std::string& text) {
               const auto list = ParseList(text);
               if (!list || list->empty())
                   throw CLI::ValidationError(name, fmt::format("wants numbers such as 1-5,9, not \"{}\"", text));
               // The given list replaces the defaults in `target` and is not added to them:
               // --seeds 7 plays seed 7 alone.
               target = *list;
           },
           help)
        ->type_name("LIST");
}

// What the command line asks for; the initial values are the defaults that the help texts quote.
// Empty `stages` means all of them, an empty `output` means the project's docs folder, and a
// `shots` folder that is set selects the run that takes pictures.
struct Settings {
    Path project;
    Path output;
    std::vector<std::uint64_t> stages;
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5};
    // These share no number with the default `seeds`, so by default the campaign is not measured
    // on the seeds its clocks were tuned on.
    std::vector<std::uint64_t> tuningSeeds{101, 102, 103, 104, 105, 106, 107, 108};
    std::vector<std::string> bots{"quick", "casual"};
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of
    // one job.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool tune = false;
    Path shots;
    std::string size;
};

// Picks stages by position: stage n is taken from index n - 1, which needs ReadStageFiles to
// return them in order from 1 without gaps. A number outside the list throws, so a typing error
// ends the run before a game is played.
std::vector<StageFile> ChosenStages(const Settings& settings) {
    std::vector<StageFile> all = ReadStageFiles(settings.project / "content/stages");
    if (settings.stages.empty()) return all;
    std::vector<StageFile> chosen;
    for (const std::uint64_t number : settings.stages) {
        // Zero has to be refused by itself, since `number - 1` is unsigned and would wrap to a
        // huge index.
        if (number == 0 || number > all.size())
            throw std::runtime_error(fmt::format("there is no stage {}: they run from 1 to {}", number, all.size()));
        chosen.push_back(all[number - 1]);
    }
    return chosen;
}

// Plays the untimed trials, then hands their outcomes to TuneClocks. A trial that fails or is not
// cleared is reported but does not stop the tuning; it shows in the exit status, so a failing
// status does not mean that the clocks were left as they were. Progress and failures go to stderr,
// the changed clocks to stdout.
int Tune(const Settings& settings, const std::vector<StageFile>& stages, const Workers& workers) {
    fmt::print(stderr, "Measuring how long each bot takes with no clock, on the seeds {}\n",
               fmt::join(settings.tuningSeeds, ","));
    const std::vector<Outcome> outcomes = PlayTrials(TuningTrials(stages, settings.tuningSeeds), workers);
    int failures = 0;
    for (const Outcome& outcome : outcomes) {
        if (outcome.error.empty() && outcome.won) continue;
        fmt::print(stderr, "stage {}, seed {}, {} bot: {}\n", outcome.trial.stage, outcome.trial.seed,
                   BotName(outcome.trial.bot), outcome.error.empty() ? "not cleared" : outcome.error);
        ++failures;
    }
    const auto changes = TuneClocks(stages, outcomes);
    for (const auto& [stage, clocks] : changes)
        fmt::print("stage {}: {} s -> {} s\n", stage, clocks.first, clocks.second);
    fmt::print("{} clocks changed; run ./run campaign to see what they give.\n", changes.size());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Plays each chosen stage on each seed with each chosen bot, so 10 stages, 5 seeds and 2 bots make
// 100 trials. The report is written before faults are counted, so it is there even when the run
// ends with a failing status.
int PlayCampaign(const Settings& settings, const std::vector<StageFile>& stages, const Workers& workers) {
    std::vector<Trial> trials;
    for (const StageFile& stage : stages) {
        for (const std::uint64_t seed : settings.seeds) {
            // ParseBot can be dereferenced unchecked because the --bots option admits just "quick"
            // and "casual", the names BotName gives. A new bot needs its name in that check too.
            for (const std::string& bot : settings.bots) trials.push_back({stage.number, seed, *ParseBot(bot)});
        }
    }
    const std::vector<Outcome> outcomes = PlayTrials(trials, workers);
    const Campaign campaign = Summarise(stages, outcomes, settings.seeds);

    const Path output = settings.output.empty() ? settings.project / "docs" : settings.output;
    // The report links to the chart by this bare name, so both files have to be written into the
    // same folder.
    constexpr std::string_view ChartFile = "campaign.svg";
    if (!WriteFileAtomically(output / "campaign.md", Markdown(campaign, ChartFile)) ||
        !WriteFileAtomically(output / ChartFile, Chart(campaign)))
        throw std::runtime_error("cannot write into " + output.string());

    for (const Band& band : campaign.Bands()) {
        if (band.stages == 0) continue;
        fmt::print("{:<28}", band.name);
        for (const Bot bot : Bots) {
            // Records are indexed by the value of the Bot enumerator, here and in the report, so
            // the order of the enumerators matters.
            const Record& record = band.bots[static_cast<int>(bot)];
            if (record.played > 0)
                fmt::print("  {} {:3.0f} % ({}/{}), {:.2f} s a move", BotName(bot), 100 * record.Rate(), record.won,
                           record.played, record.secondsAMove);
        }
        fmt::print("\n");
    }
    int faults = 0;
    for (const Outcome& outcome : outcomes) {
        // A loss by the quick bot is a fault, as its clock should leave it room to spare. A loss
        // by the casual bot is an expected result and is ignored here, but an error counts for
        // either bot.
        const bool quickLost = outcome.trial.bot == Bot::Quick && !outcome.won;
        if (!quickLost && outcome.error.empty()) continue;
        fmt::print(stderr, "stage {}, seed {}, {} bot: {}\n", outcome.trial.stage, outcome.trial.seed,
                   BotName(outcome.trial.bot), outcome.error.empty() ? "lost" : outcome.error);
        ++faults;
    }
    fmt::print("Written: {}\n", (output / "campaign.md").string());
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// "720x1280" as a width and a height, from 64 to 8192 each.
std::pair<int, int> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // Anything but two sides, or a side that is not a number, becomes 0 and so fails the range
    // check below. "720" and "720x" end in the same message as "10x10", while 64 and 8192
    // themselves are accepted.
    const int width = sides.size() == 2 ? ParseNumber<int>(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? ParseNumber<int>(sides[1]).value_or(0) : 0;
    if (std::min(width, height) < 64 || std::max(width, height) > 8192)
        throw std::runtime_error(fmt::format("--size wants WxH from 64 to 8192, not \"{}\"", text));
    return {width, height};
}

// Makes one trial for each stage, with a path for its picture and with the seed and bot left at
// the defaults of Trial. Without --size, width and height are passed on as 0.
int ShootBoards(const Settings& settings, const std::vector<StageFile>& stages, const Workers& workers) {
    const auto [width, height] = settings.size.empty() ? std::pair(0, 0) : ParseSize(settings.size);
    std::filesystem::create_directories(settings.shots);
    std::vector<Trial> trials;
    for (const StageFile& stage : stages) {
        // The path is made absolute so that it does not depend on the working directory of the
        // process that saves the picture. Stage 7 becomes stage_007.png, which keeps the files in
        // stage order when sorted by name up to stage 999.
        const Path shot = std::filesystem::absolute(settings.shots / fmt::format("stage_{:03}.png", stage.number));
        trials.push_back({.stage = stage.number, .shot = shot, .width = width, .height = height});
    }
    int failures = 0;
    for (const Outcome& outcome : PlayTrials(trials, workers)) {
        if (outcome.error.empty()) continue;
        fmt::print(stderr, "stage {}: {}\n", outcome.trial.stage, outcome.error);
        ++failures;
    }
    fmt::print("{} boards in {}\n", trials.size() - failures, settings.shots.string());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The child's side of a trial: plays one game with its home in `home` and prints the outcome as
// one line of JSON after the word "outcome". The exit status says that the trial ran and was
// printed, not that it was won. The bot's name is checked here because --bot, unlike --bots, has
// no check of its own.
int PlayOne(const Trial& options, const std::string& botName, const Path& home) {
    const std::optional<Bot> bot = ParseBot(botName);
    if (!bot) throw std::runtime_error(fmt::format("there is no bot \"{}\"", botName));
    Trial trial = options;
    trial.bot = *bot;
    const Outcome outcome = PlayTrial(trial, home);
    std::cout << "outcome " << ToJson(outcome).dump() << std::endl;
    return EXIT_SUCCESS;
}

/// Refuses an option that the run asked for would not read, rather than make that run without it.
void CheckOptionsFit(const CLI::App& options, const Settings& settings) {
    // count tells how often the option was given on the command line, so a default value is not
    // mistaken for a request.
    const auto refuse = [&](const char* option, std::string_view reason) {
        if (options.count(option) > 0) throw std::runtime_error(fmt::format("{} is {}", option, reason));
    };
    if (settings.tune && !settings.shots.empty())
        throw std::runtime_error("--tune and --shots are each a run of their own: choose one");
    if (settings.shots.empty()) refuse("--size", "the screen for --shots");
    if (!settings.tune) refuse("--tuning-seeds", "for --tune, which plays on them in place of --seeds");
    // Playing the campaign reads the options below, so with neither --tune nor --shots there is
    // nothing more to refuse. --stages and --jobs are missing from the list because all three
    // kinds of run use them.
    const char* other = settings.tune ? "--tune" : !settings.shots.empty() ? "--shots" : nullptr;
    if (!other) return;
    for (const char* option : {"--seeds", "--bots", "--output"})
        refuse(option, fmt::format("for playing the campaign, which {} does not", other));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options(
        "Plays Mivo Journey's stages through the real game with a quick and a casual bot, each stage on "
        "new devices in processes of its own, and writes campaign.md and campaign.svg: their wins and the "
        "share of the clock they used.",
        "mivo-campaign");
    Settings settings;
    // The option is not marked as required, since a child started with --trial does without it;
    // the check for an empty path comes after that branch.
    options
        .add_option("--project", settings.project,
                    "The project's folder, whose stage files name the stages (the game plays them as the last build "
                    "packed them), and whose docs/ gets the report")
        ->check(CLI::ExistingDirectory);
    options.add_option("--output", settings.output, "Where the report goes, in place of the project's docs/")
        ->type_name("DIR");
    AddList(options, "--stages", "Only these stages, such as 1-20,50; all by default", settings.stages);
    AddList(options, "--seeds", "The seeds each stage is played on; 1-5 by default", settings.seeds);
    options.add_option("--bots", settings.bots, "quick, casual or both (the default)")
        ->delimiter(',')
        ->check(CLI::IsMember({"quick", "casual"}));
    options.add_option("--jobs,-j", settings.jobs, "The games played at once; all cores by default")
        ->check(CLI::Range(1, 1024));
    options.add_flag("--tune", settings.tune,
                     "Rewrite the stages' clocks from untimed trials, so that the casual bot's chance follows the "
                     "curve, in place of playing the campaign; the next build packs them");
    AddList(options, "--tuning-seeds", "The seeds of the untimed trials; 101-108 by default", settings.tuningSeeds);

    options
        .add_option("--shots", settings.shots,
                    "Save a picture of each stage's opening board into this folder, in place of playing")
        ->type_name("DIR");
    options.add_option("--size", settings.size, "The screen for --shots, such as 1080x2400")->type_name("WxH");

    // What a child process is started with.
    Trial trial{.stage = 0};
    // Stage 0 marks an ordinary run; any --trial above 0 turns this process into a child that
    // plays a single game.
    std::string trialBot = "quick";
    Path trialHome;
    const std::string trialGroup;  // Left out of --help.
    options.add_option("--trial", trial.stage)->group(trialGroup);
    options.add_option("--seed", trial.seed)->group(trialGroup);
    options.add_option("--bot", trialBot)->group(trialGroup);
    options.add_option("--home", trialHome)->group(trialGroup);
    options.add_flag("--untimed", trial.untimed)->group(trialGroup);
    options.add_option("--shot", trial.shot)->group(trialGroup);
    try {
        options.parse(argc, argv);
        // This has to come before CheckOptionsFit and the project check: a child may be given
        // --size without --shots, and needs no project folder.
        if (trial.stage > 0) {
            if (!settings.size.empty()) std::tie(trial.width, trial.height) = ParseSize(settings.size);
            return PlayOne(trial, trialBot, trialHome);
        }
        CheckOptionsFit(options, settings);
        if (settings.project.empty()) throw std::runtime_error("--project is needed: the folder with content/stages");
        const std::vector<StageFile> stages = ChosenStages(settings);
        // Declared before the runs are started, so the folder stays until the chosen run has
        // returned its status.
        const ScratchFolder scratch;  // For the trials.
        // On Linux /proc/self/exe links to the running program, so the children are started from
        // this same executable wherever it was called from.
        const Workers workers{
            .program = std::filesystem::canonical("/proc/self/exe"), .scratch = scratch.Root(), .jobs = settings.jobs};
        if (!settings.shots.empty()) return ShootBoards(settings, stages, workers);
        // CheckOptionsFit has already refused --tune together with --shots, so the order of these
        // two returns hides no request.
        return settings.tune ? Tune(settings, stages, workers) : PlayCampaign(settings, stages, workers);
    } catch (const CLI::ParseError& error) {
        // ParseError derives from std::exception, so it must be caught first. CLI11 also throws
        // one for --help, and exit then prints the help and returns success.
        return options.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mivo-campaign: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
