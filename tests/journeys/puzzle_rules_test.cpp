// The board by touch: matching, the goals, and the special blocks.
#include <gmock/gmock.h>

#include "support/stage_test.h"

namespace mivo {
namespace {

using Puzzle = StageTest;
using pilot::IsShown;
using enum E_Clear_Type;

TEST_F(Puzzle, AMatchShowsItsLineInTheFrameOfTheReleaseAndARefusalKeepsTheSecondBlock) {
    Begin({{"aba", "cbc", "d~d"}});
    Match({1, 1}, {1, 2});
    EXPECT_FALSE(At({1, 1}).IsSelected);
    EXPECT_TRUE(At({1, 2}).IsSelected);
    // The b lies between the two c blocks, and the way round through the outer lane turns four
    // times, at (0,2), (0,0), (4,0) and (4,2). A path may turn twice, so nothing is cleared.
    Tap({3, 2});
    EXPECT_EQ(Picture(), "aba|cbc|d~d") << "there is no path";
    EXPECT_FALSE(IsShown("Img_Side")) << "this is no guide stage";

    Tap({1, 1});
    Tap({3, 1});
    // No wait stands between the second tap and these checks, so the line must exist once the tap
    // returns. Row 0 is the lane above the board: the path climbs from (1,1) to (1,0), runs to
    // (3,0) and drops to (3,1).
    EXPECT_TRUE(SceneObject::FindActive("VectroLine"));
    EXPECT_EQ(Do("board")["corners"].dump(), "[[1,0],[3,0]]");
    Match({1, 3}, {3, 3});
    EXPECT_EQ(Picture(), ".b.|cbc|.~.");
    EXPECT_EQ(Goal(), 4);
    EXPECT_EQ(Board().comboCount(), 2);
    Do("wait 4");
    EXPECT_EQ(Board().comboCount(), 0);
}

struct GoalCase {
    TestStage stage;
    int goalAtStart;
};

class PuzzleGoal : public StageTest, public testing::WithParamInterface<GoalCase> {};

// Plays a stage twice, first letting its six seconds run out and then winning it. Bonus cannot be
// lost, so its first round is already a win; for the other goals !cannotBeLost is the 1 by which
// stage and hearts fall short.
TEST_P(PuzzleGoal, IsLostToTheClockAndThenWon) {
    TestStage stage = GetParam().stage;
    stage.seconds = 6;
    const pilot::Answer before = Do("player");
    Begin(stage);
    EXPECT_EQ(Goal(), GetParam().goalAtStart);
    Do("wait 6");
    const bool cannotBeLost = stage.goal == Bonus;
    EXPECT_EQ(PlayOut(), cannotBeLost);
    Do("home");
    EXPECT_EQ(Do("player")["stage"], FirstUnlockedStage - !cannotBeLost);

    // The hearts after the first round are kept and compared with the main panel at the end, so
    // the winning round must leave them unchanged.
    const int hearts = Do("player")["stamina"];
    EXPECT_EQ(hearts, before["stamina"].get<int>() - !cannotBeLost);
    const int coins = Do("player")["coins"];
    Begin(stage);
    ASSERT_TRUE(PlayOut());
    EXPECT_GT(Stage().RemainGameTime, 0);
    EXPECT_EQ(Stage().acquiredCoinBlockCoin, cannotBeLost ? 10 : 0);
    EXPECT_GT(Stage().acquiredLevelClearCoin, 0);
    Do("wait 1");
    EXPECT_EQ(Do("player")["coins"], coins + Stage().GetTotalAcquiredCoin());
    Do("home");
    EXPECT_EQ(Do("player")["stage"], FirstUnlockedStage);
    EXPECT_EQ(_game->TextOf("UI_MainPanel/Stamina/Amount"), std::to_string(hearts));
    EXPECT_EQ(_game->TextOf("UI_MainPanel/Coin/Amount"), Do("player")["coins"].dump());
}

INSTANTIATE_TEST_SUITE_P(Goals, PuzzleGoal,
                         testing::Values(GoalCase{{{"aa#", "?_?", "*%*"}, Normal}, 6},
                                         GoalCase{{{"IaaI", "bccb"}, Totem}, 2},
                                         GoalCase{{{"aba", "bCc", "dcd"}, Viror}, 3},
                                         GoalCase{{{"aba", "cbc", "^.^"}, Balloon}, 2},
                                         GoalCase{{{"$aa$", "$bb$"}, Bonus}, 0}),
                         [](const auto& each) { return std::string(EnumName(each.param.stage.goal)); });

TEST_F(Puzzle, KeysOpenTheirLocksNumbersGoInOrderAndTimeBlocksGiveTime) {
    Begin({{"XXxxx", "2211y", "TT.aa"}});
    Match({1, 1}, {2, 1});
    EXPECT_EQ(Picture(), ".....|2211y|TT.aa");
    EXPECT_EQ(Board().comboCount(), 1) << "locks do not count";
    EXPECT_TRUE(At({1, 2}).IsDIsable);
    // The 2s are disabled while the 1s stand, so this try changes nothing; the same two taps clear
    // them after the 1s are gone.
    Match({1, 2}, {2, 2});
    Match({3, 2}, {4, 2});
    EXPECT_EQ(Picture(), ".....|22..y|TT.aa");
    Match({1, 2}, {2, 2});
    const float time = Stage().RemainGameTime;
    Match({1, 3}, {2, 3});
    EXPECT_NEAR(Stage().RemainGameTime, time + 4.8, 0.2);
    EXPECT_EQ(Picture(), ".....|....y|...aa");
}

TEST_F(Puzzle, EachKindOfBlockSoundsItsOwnClear) {
    Begin({{"XXxxTT", "IIaaHH"}});
    struct Clear {
        Cell first, second;
        const char* sound;
    };
    const Clear clears[] = {{{1, 1}, {2, 1}, "InGame_Remove_KeyBlock"},
                            {{5, 1}, {6, 1}, "InGame_Remove_TimeBlock"},
                            {{1, 2}, {2, 2}, "InGame_Remove_totemBlock"},
                            {{3, 2}, {4, 2}, "InGame_Remove_NomalBlock"},
                            {{5, 2}, {6, 2}, "InGame_Remove_HintBlock"}};
    for (const auto& [first, second, sound] : clears) {
        // This reading uses up the sounds made so far, so that the next one returns just those of
        // the match.
        Do("stats");
        Match(first, second);
        const auto heard = Do("stats")["sounds"].get<std::vector<std::string>>();
        std::vector<std::string> removals;
        std::ranges::copy_if(heard, std::back_inserter(removals),
                             [](const std::string& name) { return name.starts_with("InGame_Remove_"); });
        // The key's locks go without a sound of their own.
        EXPECT_EQ(removals, std::vector<std::string>{sound});
    }
}

TEST_F(Puzzle, AFatePairIsClearedOnceAndLeavesANewPair) {
    Begin({{"FF..", "aabb"}});
    Do("stats");
    Match({1, 1}, {2, 1});
    const std::string sounds = Do("stats")["sounds"].dump();
    // The list is compared as JSON text, where neighbouring names are parted by a quote, a comma
    // and a quote. So the new pair must sound directly after the removal; Smile and Cry are both
    // accepted.
    EXPECT_THAT(sounds, testing::ContainsRegex("Remove_Fate(Smile|Cry)Block\",\"InGame_Create_Fate"));
    EXPECT_EQ(Board().comboCount(), 1);
    EXPECT_EQ(Goal(), 6);
    EXPECT_TRUE(PlayOut());
}

TEST_F(Puzzle, ATouchBesideAPairThatWaitsToBeClearedGoesToTheNeighbour) {
    Begin({{"FFaa", "..bb"}});
    // The fate pair holds the queue for half a second, and the next pair waits behind it.
    for (const Cell cell : {Cell{1, 1}, Cell{2, 1}, Cell{3, 1}, Cell{4, 1}}) Tap(cell);
    ASSERT_FALSE(IsBlankBlock(At({3, 1}).BlockInfo));
    ASSERT_EQ(Board().Que_ClearPairBlocks().size(), 2U);
    const Vec2 above = pilot::WindowPosition({3, 1});
    const Vec2 below = pilot::WindowPosition({3, 2});
    // 45 percent of the way down is still nearer to (3,1) than to (3,2), so choosing the nearest
    // cell alone would hit the block that is already queued. The tap has to pass over it.
    _game->Tap(above + (below - above) * 0.45f);
    EXPECT_TRUE(At({3, 2}).IsSelected);
}

TEST_F(Puzzle, AVirorTakesAHitFromEachNeighbourAndABalloonRisesAsFarAsItCan) {
    Begin({{"bb.", "aCa", ".cc"}, Viror});
    Match({1, 1}, {2, 1});
    EXPECT_EQ(Picture(), "...|aBa|.cc");
    // The first match dealt one hit, from the b above the C. These two a blocks touch the B on
    // either side and deal two more, which makes the three that a C starts with.
    Match({1, 2}, {3, 2});
    EXPECT_TRUE(PlayOut());
    Do("home");

    Begin({{"bb", "..", "aa", "^^"}, Balloon});
    Match({1, 3}, {2, 3});
    // The ^ pair climbs from row 4 through the cleared row 3 and the blank row 2, and stops under
    // the bb.
    EXPECT_EQ(Picture(), "bb|^^|..|..");
    EXPECT_NEAR(At({1, 2}).GetTransform().Position().y, Board().CellPosition({1, 2}).y, 0.01);
    Match({1, 1}, {2, 1});
    EXPECT_EQ(Stage().CurState(), E_Stage_State::GameOver);
}

TEST_F(Puzzle, RowsCycleOrCloseUpAfterAClear) {
    Begin({.rows = {"aab", "cdb", "dc#"}, .rules = {.IsMoveBlockRow = true}});
    Match({1, 1}, {2, 1});
    EXPECT_EQ(Picture(), "cdb|dc#|..b");
    EXPECT_TRUE(PlayOut());
    Do("home");

    // The list holds a value for each row, from the top. The 1 draws the first row to the left, so
    // ".b.c" becomes "bc..".
    Begin({.rows = {"ab.c", "a.bc", "d.ee", "d..."}, .rules = {.ListJustifyBlock = {1, 0, 0, 2}}});
    Match({1, 1}, {1, 2});
    EXPECT_EQ(Picture(), "bc..|..bc|d.ee|d...") << "the second block's row closes up even without a rule";
    Match({1, 3}, {1, 4});
    EXPECT_EQ(Picture(), "bc..|..bc|..ee|....");
    EXPECT_TRUE(PlayOut());
}

TEST_F(Puzzle, ASecondPhasePlaysOnWithTheSameClock) {
    Begin({.rows = {"aa#", "bb."}, .phases = 2});
    // Time is spent on the first board so that a clock set back for the second would show: fewer
    // than 98 seconds must be left.
    Do("wait 2");
    Match({1, 1}, {2, 1});
    Match({1, 2}, {2, 2});
    EXPECT_EQ(Picture(), "aa#|bb.");
    EXPECT_EQ(Goal(), 4);
    EXPECT_LT(Stage().RemainGameTime, 98);
    EXPECT_TRUE(PlayOut());
}

TEST_F(Puzzle, BushesCloseTheLanesAndAStuckBoardIsShuffledAndThenGivenAHammer) {
    const MapInfo_Phase bushes{
        .IsTopBushed = true, .IsBottomBushed = true, .IsLeftBushed = true, .IsRightBushed = true};
    Begin({.rows = {"TT#a#a"}, .rules = bushes});
    EXPECT_TRUE(IsShown("InGameBush/Top"));
    // With bushes on four sides there is no lane round the board, so cells count from 0 here, not
    // from 1. Once TT is gone, the two a blocks are cut off by the # between them, and swapping
    // them would not help.
    Match({0, 0}, {1, 0});
    EXPECT_TRUE(IsShown("InGameHammer/Rim"));
    Tap({3, 0});
    EXPECT_FALSE(pilot::AwaitBoard(*_game));
    EXPECT_TRUE(PlayOut());
    Do("home");

    Begin({.rows = {"TT#ab", "###ba"}, .rules = bushes});
    DataManager::Instance().Other_data.List_ShowTutorialStage.clear();
    // This leaves "ab" over "ba" with the lanes closed, so no pair is open. Unlike the single pair
    // above, these four can be freed by a shuffle that puts equal blocks side by side.
    Match({0, 0}, {1, 0});
    EXPECT_THAT(Do("stats")["sounds"].dump(), testing::HasSubstr("InGame_AutoShuffle"));
    EXPECT_FALSE(pilot::LegalMoves().empty());
    EXPECT_TRUE(PlayOut());
}

TEST_F(Puzzle, AShippedBoardIsDrawnAtTheScaleOfItsShape) {
    // Stage 1 has faces in its outer columns, stage 4 two blank columns on each side, and stage 20 is twelve wide.
    for (const auto& [stage, scale] : {std::pair{1, 1.f}, {4, 1.15f}, {20, 0.95f}}) {
        BeginShipped(stage);
        // Both ends are rounded to whole pixels.
        const pilot::Answer board = Do("board");
        std::map<std::pair<int, int>, Vec2> drawnAt;
        for (const auto& cell : board["cells"]) drawnAt[{cell["x"], cell["y"]}] = {cell["px"], cell["py"]};
        int neighbours = 0;
        for (const auto& [cell, at] : drawnAt) {
            const auto [x, y] = cell;
            // Distances are compared, so the board's place on the screen does not matter. Stage 4,
            // for example, needs about 67 * 1.15 = 77 pixels between columns and 69 * 1.15 = 79
            // between rows.
            if (drawnAt.contains({x + 1, y})) {
                ++neighbours;
                EXPECT_NEAR(drawnAt.at({x + 1, y}).x - at.x, 67 * scale, 1.5) << "stage " << stage;
            }
            if (drawnAt.contains({x, y + 1})) {
                ++neighbours;
                EXPECT_NEAR(drawnAt.at({x, y + 1}).y - at.y, 69 * scale, 1.5) << "stage " << stage;
            }
        }
        // Without this, an answer that holds no adjacent cells would pass, since nothing would
        // have been compared.
        EXPECT_GT(neighbours, 10) << "stage " << stage;
    }
}

TEST_F(Puzzle, AGuideStageShowsWhyAPairFailed) {
    Begin({.rows = {"a##.", "##a.", "bb##"}, .isGuided = true});
    // The shortest way round passes (1,0), (4,0) and (4,2): three turns, one too many.
    Match({1, 1}, {3, 2});
    Do("wait 0.5");
    EXPECT_TRUE(IsShown("ImageNum4") && IsShown("ImageX"));
    EXPECT_EQ(_game->TextOf("UI_CommonPopup_ToastMessageBox"), "A path may only turn twice.");

    Match({1, 1}, {1, 3});
    Do("wait 0.5");
    // ImageX and Img_X are different objects: the first goes with a path that turns too often, the
    // second with two blocks that differ.
    EXPECT_FALSE(IsShown("ImageX"));
    EXPECT_TRUE(SceneObject::FindActive("Img_X"));
    EXPECT_EQ(_game->TextOf("UI_CommonPopup_ToastMessageBox"), "Pick two blocks that look the same.");
    EXPECT_FALSE(At({1, 3}).IsSelected);

    const Transform& body = At({1, 3}).Object().Child("Main")->GetTransform();
    _game->WaitFor(
        "the open pair to bounce", [&] { return body.Scale().x > 1.1f; }, 5);
}

TEST_F(Puzzle, TheIdleNudgeOnAGuideStageGoesToAQuestionPairBeforeABlinkPair) {
    Begin({.rows = {"**", "??"}, .isGuided = true});
    ASSERT_EQ(Board().OpenPairs().size(), 2U);
    const auto swell = [](Cell cell) { return At(cell).Object().Child("Main")->GetTransform().Scale().x; };
    float blinkSwell = 1;
    _game->WaitFor(
        "the question pair to bounce",
        [&] {
            blinkSwell = std::max(blinkSwell, swell({1, 1}));
            return swell({1, 2}) > 1.1f;
        },
        6);
    EXPECT_LT(blinkSwell, 1.01f);
}

}  // namespace
}  // namespace mivo
