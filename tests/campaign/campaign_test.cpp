// The campaign tool: its bots played as it plays them, each stage in a process of its own; its report; its clocks.
#include <gmock/gmock.h>

#include "campaign/runner.h"
#include "campaign/tuning.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace mivo::campaign {
namespace {

Path Program() {
    return ProgramFolder() / "../bin/mivo-campaign";
}

// The outcomes are read back in pairs, so this relies on two things: Bots lists the quick bot
// before the casual one, and PlayTrials returns outcomes in the order of its trials even with
// three jobs at once.
TEST(Campaign, BothBotsPlayASampleAtTheirPace) {
    // The first stage, a bonus, a hard one, a totem, virors, balloons, rows that close up, rows that cycle, and a late
    // one that combines gimmicks.
    constexpr int Sample[] = {1, 11, 15, 17, 33, 53, 27, 47, 288};
    std::vector<Trial> trials;
    for (const int stage : Sample) {
        // The bots are the inner loop, so both tries at a stage lie side by side: stage 1 takes
        // places 0 and 1, stage 11 takes 2 and 3. Swapping the loops would break the pairing
        // below.
        for (const Bot bot : Bots) trials.push_back({.stage = stage, .seed = 1, .bot = bot});
    }
    const TempFolder scratch;
    const std::vector<Outcome> outcomes =
        PlayTrials(trials, {.program = Program(), .scratch = scratch.Root(), .jobs = 3});

    for (std::size_t index = 0; index < outcomes.size(); index += 2) {
        const Outcome& quick = outcomes[index];
        const Outcome& casual = outcomes[index + 1];
        const int stage = quick.trial.stage;
        // An error ends the whole test here, since the wins, paces and times of a try that failed
        // would mean nothing.
        ASSERT_EQ(quick.error, "") << stage;
        ASSERT_EQ(casual.error, "") << stage;
        // The win is asked of the quick bot alone. The casual bot is checked for its pace, so it
        // may lose a stage without failing the test.
        EXPECT_TRUE(quick.won) << stage;
        EXPECT_GT(quick.moves, 3) << stage;
        EXPECT_THAT(quick.secondsAMove, testing::AllOf(testing::Ge(0.8), testing::Le(1.5))) << stage;
        EXPECT_THAT(casual.secondsAMove, testing::AllOf(testing::Ge(2.0), testing::Le(4.0))) << stage;
        // The bands above would still pass with 1.5 seconds a move against 2.0, a ratio of about
        // 1.33. Asking for half as much time again over the whole stage keeps the two bots clearly
        // apart.
        EXPECT_GT(casual.used, quick.used * 1.5) << stage;
        if (stage == 11) {
            EXPECT_GT(quick.coins, 0) << "a bonus stage pays what was gathered";
        }
    }
}

// The last argument stays at 0.5 in the comparisons, so the difference comes from the open pairs
// or the hidden share alone. The two bounds then take the quickest and the slowest corner of the
// inputs.
TEST(Campaign, TheCasualBotLooksLongerWhenFewPairsAreOpenOrFacesHidden) {
    EXPECT_LT(CasualThinking(12, 0, 0.5), CasualThinking(2, 0, 0.5));
    EXPECT_LT(CasualThinking(2, 0, 0.5), CasualThinking(1, 0, 0.5));
    EXPECT_LT(CasualThinking(12, 0, 0.5), CasualThinking(12, 0.5, 0.5));
    // With the taps and the clearing, a pair takes from two to four seconds.
    EXPECT_GE(CasualThinking(40, 0, 0), 1.7);
    // The limits 1.7 and 3.7 leave 0.3 seconds for the taps and the clearing, which gives the 2.0
    // to 4.0 seconds that the sample above expects of a casual move.
    EXPECT_LE(CasualThinking(1, 1, 1), 3.7);
}

class Report : public testing::Test {
protected:
    // The shell first enters the project folder, so a relative path among the arguments, such as
    // the folder for --shots, lands in there. The paths are quoted against spaces, while the
    // arguments are left bare so that the shell splits them into words.
    ShellResult Run(std::string_view arguments) const {
        return RunShell(fmt::format("cd '{1}' && '{0}' --project '{1}' {2}", Program().string(),
                                    project.Root().string(), arguments));
    }

    TempFolder project;
};

// Two stages, two seeds and two bots make the 8 tries. The range 1-2 takes in both its ends, and
// 2/2 in a row means that both seeds were won.
TEST_F(Report, TellsTheWinsOfEachStageInATableAndAChart) {
    project.Write("content/stages/001_first_steps.stage", "time: 60\nfaces: 5\n| a a b b |\n");
    project.Write("content/stages/002_window.stage", "time: 70\nmode: Hard\nfaces: 5\n| o o |\n| o o |\n");
    const ShellResult result = Run("--seeds 1-2 --jobs 2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("8 of 8 played"));

    const std::string markdown = ReadFile(project / "docs/campaign.md").value_or("");
    // The number and the name come from the file name: 001_first_steps becomes 1 and "first
    // steps". This stage has no mode line and is listed as Normal.
    EXPECT_THAT(markdown, testing::HasSubstr("| 1 | first steps | Normal | Normal | 60 | 2 | 2/2 |"));
    EXPECT_THAT(markdown, testing::HasSubstr("| 2 | window | Hard | Normal | 70 | 2 | 2/2 |"));
    EXPECT_THAT(markdown, testing::HasSubstr("(campaign.svg)"));
    const std::string chart = ReadFile(project / "docs/campaign.svg").value_or("");
    EXPECT_TRUE(chart.starts_with("<svg") && chart.ends_with("</svg>\n"));
    EXPECT_EQ(std::ranges::count(chart, '\n') > 20, true);
}

TEST_F(Report, RefusesWrongArgumentsInALine) {
    // A sound stage is in place, so that a refusal can be put down to the arguments and not to an
    // empty project.
    project.Write("content/stages/001_first_steps.stage", "time: 60\nfaces: 5\n| a a b b |\n");
    const std::pair<const char*, const char*> cases[] = {
        {"--stages 2", "there is no stage 2"},
        {"--stages 3-1", "--stages"},
        {"--seeds five", "--seeds"},
        {"--bots slow", "--bots"},
        {"--jobs 0", "--jobs"},
        {"--shots shots --size 10x10", "--size"},
        // Each of these is read only by another kind of run than the one asked for.
        {"--size 720x1280", "--size is the screen for --shots"},
        {"--tuning-seeds 1-3", "--tuning-seeds is for --tune"},
        {"--tune --seeds 1-3", "--seeds is for playing the campaign, which --tune does not"},
        {"--tune --shots shots", "--tune and --shots are each a run of their own"},
        {"--shots shots --bots quick", "--bots is for playing the campaign, which --shots does not"},
        {"--shots shots --output report", "--output"},
    };
    // The reason is looked for as part of the output, so the wording around it may change, but the
    // option at fault has to be named.
    for (const auto& [arguments, reason] : cases) {
        const ShellResult result = Run(arguments);
        EXPECT_NE(result.exitCode, 0) << arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(reason)) << arguments;
    }
    // Four of the cases ask for shots in this folder, and Run starts the tool inside the project,
    // so a folder made before the arguments were checked would show up here.
    EXPECT_FALSE(std::filesystem::exists(project / "shots")) << "a refused run leaves nothing behind";
    // Stages 1 and 3 without a 2 are a gap in the numbering, which is refused even when no
    // argument is wrong.
    project.Write("content/stages/003_gap.stage", "time: 60\nfaces: 5\n| a a |\n");
    EXPECT_THAT(Run("").output, testing::HasSubstr("stage 2 is missing"));
    // Run would add --project by itself, so the program is started directly here.
    EXPECT_THAT(RunShell(Program().string()).output, testing::HasSubstr("--project is needed"));
}

TEST(Tuning, AimsForARisingSawtoothOfChances) {
    const auto chance = [](int number, Mode mode = Mode::Normal) {
        return AimedChance({.number = number, .mode = mode}, 300);
    };
    EXPECT_EQ(chance(5), 1.0);
    EXPECT_EQ(chance(31, Mode::Bonus), std::nullopt) << "a bonus stage keeps its clock";
    // For 20 this asks that 21 be easier than 22 and 23 easier than 24, and that 26 be easier
    // again than 24. That step back up is the tooth of the saw.
    for (const int hard : {20, 100, 295}) {
        // The normal stages after a hard one grow harder, and the hard one is the hardest.
        EXPECT_GT(*chance(hard + 1), *chance(hard + 2));
        EXPECT_GT(*chance(hard + 3), *chance(hard + 4));
        EXPECT_GT(*chance(hard - 1), *chance(hard, Mode::Hard));
        EXPECT_LT(*chance(hard + 4), *chance(hard + 6));
    }
    // Both stages come right after a multiple of ten, so they stand at the same place in their
    // tooth, and the difference shows the slope of the whole campaign.
    EXPECT_GT(*chance(21), *chance(291)) << "the campaign grows harder";
}

TEST(Tuning, GivesTheQuickBotRoomAndTheFirstStagesTheSlowestCasualTry) {
    const std::vector<double> quick{10, 11, 12}, casual{30, 32, 40};
    // With a chance of 1.0 even the slowest casual try, 40 seconds, has to fit.
    EXPECT_GE(TunedClock(1.0, quick, casual, 0.1), 40);
    EXPECT_LT(TunedClock(0.45, quick, casual, 0.1), TunedClock(0.85, quick, casual, 0.1));
    // The casual times are no longer than the quick bot's slowest, 12 seconds, so they can't be
    // what lifts the clock above 14.4. The floor set for the quick bot has to do it.
    EXPECT_GT(TunedClock(0.45, quick, {12, 12, 12}, 0), 12 * 1.2) << "the quick bot's slowest try, with room";
}

TEST(Tuning, RewritesTheClockAndNothingElse) {
    const TempFolder folder;
    const Path file = folder.Write("content/001_ring.stage", "// Ring.\ntime: 71\nopen: 3\n\nfaces: 5\n| o o |\n");
    const std::vector<StageFile> stages = ReadStageFiles(folder / "content");
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].name, "ring");
    EXPECT_EQ(stages[0].seconds, 71);
    EXPECT_EQ(stages[0].pairs, 1);
    SetClock(stages[0], 64);
    // The whole text is compared, so a lost comment, a dropped blank line or a changed order of
    // the settings fails as surely as a wrong clock.
    EXPECT_EQ(ReadFile(file), "// Ring.\ntime: 64\nopen: 3\n\nfaces: 5\n| o o |\n");
}

}  // namespace
}  // namespace mivo::campaign
