// Items and combo slingshots by touch, and a monkey at the controls.
#include <cstdlib>

#include "base/random.h"
#include "puzzle/visuals/instances.h"
#include "support/stage_test.h"

namespace mivo {
namespace {

class PuzzleItems : public StageTest {
protected:
    /// Neither the board nor the panel has an item armed: another hint is taken.
    void ExpectDisarmed() {
        // The board is asked directly, the panel by its behaviour: it gives out another hint only
        // if it holds no item. Each call therefore spends a hint, which later counts of items must
        // allow for.
        Settle();
        EXPECT_FALSE(Stage().IsUsingItem());
        const int hints = msPlayerInfo::Instance().ItemsLeft(HintKey);
        Do("wait 0.6\ntap Button_Hint\nwait 0.6");
        EXPECT_EQ(msPlayerInfo::Instance().ItemsLeft(HintKey), hints - 1);
    }

    static constexpr int HintKey = 6;
};

TEST_F(PuzzleItems, HintHammerAndMissileClearPairsAndLetGo) {
    // Of the 18 cells two are totems, which the goal leaves out, so it starts at 16. The hint's
    // pair makes it 14, the hammer's 12, and the missiles' three pairs 6.
    Begin({{"oooooo", "oooooo", "ooIIoo"}});
    // Counts since the stats were last read, as reading them starts the list afresh. That is why
    // the script below begins with `stats`.
    const auto heard = [this](const char* sound) {
        return std::ranges::count(Do("stats")["sounds"].get<std::vector<std::string>>(), sound);
    };
    Do("stats\ntap Button_Hint");
    Tap(pilot::HintedMove().value().second);
    Settle();
    EXPECT_EQ(Goal(), 14);
    EXPECT_EQ(heard("InGame_Use_Hint_RemoveBlock"), 1);

    Do("tap Button_Hammer");
    Tap({3, 3});
    EXPECT_TRUE(Stage().IsUsingItem()) << "a totem is no target while there are faces";
    Tap({6, 3});
    Settle();
    EXPECT_EQ(Goal(), 12);
    EXPECT_EQ(heard("InGame_Use_Hammer_RemoveBlock"), 1);

    Do("tap Button_Missile");
    Settle();
    EXPECT_EQ(Goal(), 6);
    EXPECT_EQ(heard("InGame_Use_Missile_RemoveBlock"), 6) << "one for each block that a missile strikes";
    EXPECT_EQ(Board().comboCount(), 2) << "the hint's pair and the hammer's count, the missiles' do not";
    // Looked at before `ExpectDisarmed`, whose own hint would raise the count for 6.
    EXPECT_EQ(Stage()._useItemDictionary, (std::map<int, int>{{5, 1}, {6, 1}, {7, 1}}));
    ExpectDisarmed();
    Tap({3, 3});
    ExpectDisarmed();
}

TEST_F(PuzzleItems, AnItemWithNoTargetLeavesNothingArmed) {
    // No two of these blocks match, so each of the three items is used in vain, and the row must
    // look the same at the end.
    Begin({{"abc"}});
    Do("tap Button_Hint");
    ExpectDisarmed();
    Do("tap Button_Hammer");
    Tap({1, 1});
    ExpectDisarmed();
    Do("tap Button_Missile");
    ExpectDisarmed();
    EXPECT_EQ(Picture(), "abc");
}

TEST_F(PuzzleItems, BlocksClearThoughThePoolsOfLinesAndMissilesAreSpent) {
    Begin({{"a.a.", "bbcc", "ddee"}});
    SceneObject& hoard = SceneObject::Create("Hoard");
    // Takes lines until that pool is empty, then missiles, and stops when neither gives more. The
    // bound of 25 is the sum of the last numbers of the two triples, 5 and 20; it ends the test if
    // a pool never runs dry.
    while (TakeFromPool("InGameConnectedLine", hoard, {1, 2, 5}) ||
           TakeFromPool("InGameMissileItem", hoard, {2, 4, 20})) {
        ASSERT_LE(hoard.Children().size(), 25);
    }
    Match({1, 1}, {3, 1});
    Do("tap Button_Missile");
    Settle();
    // Ten blocks less the matched pair and the missiles' six leave 2, though there was no line or
    // missile left to draw.
    EXPECT_EQ(Goal(), 2);
    ExpectDisarmed();
}

TEST_F(PuzzleItems, ACombosSlingshotIsAimedAtTenAndFiresByItselfAtTwenty) {
    // Sixty blocks: down to 40 is ten pairs and so a combo of ten. The pair that takes the goal to
    // 38 is the aimed shot and adds nothing to the combo. Ten more pairs, down to 18, bring it to
    // twenty, when the slingshot fires by itself, clears two pairs and sets the combo back to 0.
    Begin({std::vector<std::string>(6, "oooooooooo")});
    const auto playUntil = [&](int goal) {
        while (pilot::AwaitBoard(*_game) && Goal() > goal) pilot::PlayMove(*_game, pilot::NextMove().value());
    };
    playUntil(40);
    Do("wait 5");
    EXPECT_EQ(Board().comboCount(), 10) << "it holds while the player aims";
    EXPECT_EQ(Board().CurActiveItemState(), E_InGameItem_Type::SlingShot);
    playUntil(38);
    EXPECT_EQ(Board().comboCount(), 10);
    // A pair that the board must refuse: both blocks can be cleared, but they do not match each
    // other.
    const auto unlike = [](const BlockRef& a, const BlockRef& b) {
        return a->IsClearable() && b->IsClearable() && !IsMatchBlocks(a->BlockInfo, b->BlockInfo);
    };
    const Grid<BlockRef>& cells = Board().Cells();
    const auto first = std::ranges::find_if(cells, [&](const BlockRef& block) { return block->IsClearable(); });
    const auto second = std::ranges::find_if(cells, [&](const BlockRef& block) { return unlike(*first, block); });
    ASSERT_NE(second, cells.end());
    Tap((*first)->Index());
    Tap((*second)->Index());
    EXPECT_EQ(Board().comboCount(), 10) << "a refused pair keeps a combo of ten";
    playUntil(18);
    EXPECT_EQ(Goal(), 14) << "two more pairs were shot";
    EXPECT_EQ(Board().comboCount(), 0);
    EXPECT_GT(Stage().acquiredComboBonusCoin, 0);
    ExpectDisarmed();
}

TEST_F(PuzzleItems, AHintBlockThatPushesAnItemAsideLeavesThePanelFree) {
    // Matching the two H blocks sets off a hint of its own. The hammer is armed before that hint
    // arrives and is pushed aside by it, and the panel must not go on believing that the hammer is
    // in hand.
    Begin({{"H..H", "aabb", "ccdd"}});
    Tap({1, 1});
    Tap({4, 1});
    // While the line still shows, and no later: a tap would take too long.
    TellPanel(E_Panel_Sub_Type::UseTutorialItem, 7);
    ASSERT_EQ(Board().CurActiveItemState(), E_InGameItem_Type::Hammer);
    Settle();
    Tap(pilot::HintedMove().value().first);
    ExpectDisarmed();
}

/// MIVO_MONKEY_ROUNDS multiplies the number of stages that each monkey plays.
class PuzzleMonkey : public StageTest, public testing::WithParamInterface<int> {
protected:
    void Act() {
        const Grid<BlockRef>& cells = Board().Cells();
        // One throw decides the act: below 35 a legal move, below 80 a cell at random, below 90 a
        // button, below 93 the back key, and otherwise a short wait. While the stage is paused, a
        // throw below 50 answers the open screen instead, and the jabs of the higher throws do
        // nothing.
        const int dice = _random.Range(0, 100);
        if (Stage().CurState() == E_Stage_State::Pause && dice < 50) {
            pilot::AnswerTopScreen(*_game);
        } else if (dice < 35) {
            const std::vector<pilot::Move> moves = pilot::LegalMoves();
            if (!moves.empty()) Jab(_random.Pick(moves));
        } else if (dice < 80) {
            Jab(Cell{_random.Range(0, cells.Width()), _random.Range(0, cells.Height())});
        } else if (dice < 90) {
            static constexpr std::string_view Buttons[] = {"Button_Hint", "Button_Hammer", "Button_Missile",
                                                           "Button_Pause"};
            if (const auto button = pilot::Find(_random.Pick(Buttons))) Jab(button->visible.Center());
        } else if (dice < 93) {
            _game->Press(Key::Back);
        } else {
            _game->Wait(_random.Range(0.f, 0.6f));
        }
    }

    /// Quicker than any finger. With a popup open it would press that, and might give the stage up.
    void Jab(Vec2 position) {
        // A drag from a point to itself in no time is a touch without the wait of a proper tap.
        // The state is checked at each jab, because the first half of a move may already have
        // changed it.
        if (Stage().CurState() == E_Stage_State::Playing) _game->Drag(position, position, 0);
    }
    void Jab(Cell cell) { Jab(pilot::WindowPosition(cell)); }
    void Jab(pilot::Move move) {
        Jab(move.first);
        Jab(move.second);
    }

    // Seeded by the test's parameter, so a failing run can be played again. It also sets the
    // number of acts, and it runs on from stage to stage, so that later rounds differ from the
    // first.
    Random _random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(PuzzleMonkey, NeverLeavesAStageThatCannotBeWon) {
    const std::vector<std::string> mixed = {"oH?ooT*Ho", "Xo1FoF2oX", "oxo?~*oxo", "oT2o#o1oo", "HooFooFHo"};
    const TestStage stages[] = {
        {.rows = mixed, .phases = 2},
        {.rows = mixed, .rules = {.IsTopBushed = true, .IsLeftBushed = true, .IsMoveBlockRow = true}, .isGuided = true},
        {.rows = mixed, .rules = {.IsRightBushed = true, .ListJustifyBlock = {1, 2, 0, 1, 2}}},
        {{"ooHooHoo", "oIoFFoIo", "oo?oo?oo", "oIooooIo"}, E_Clear_Type::Totem},
        {{"ooHooHoo", "oDoFFoCo", "oo?oo?oo", "oAooooBo"}, E_Clear_Type::Viror},
        {{"ooHooHoo", "oooooooo", "oo?oo?oo", "^o^oo^o^"}, E_Clear_Type::Balloon},
        {{"$oHooHo$", "o$oFFo$o", "oo?oo?oo", "o$oooo$o"}, E_Clear_Type::Bonus}};
    const char* rounds = std::getenv("MIVO_MONKEY_ROUNDS");
    int acts = 0;
    for (int round = 0; round < (rounds ? std::atoi(rounds) : 1); ++round) {
        // A copy, so that the shuffle and the longer time can be set without touching the table.
        for (TestStage stage : stages) {
            SCOPED_TRACE(fmt::format("round {}, after {} acts", round, acts));
            stage.isShuffled = true;
            stage.seconds = 300;
            Begin(stage);
            // Stops early when the stage is over, as there is nothing left to play on.
            for (int left = _random.Range(20, 160); left > 0 && Stage().CurState() != E_Stage_State::GameOver;
                 --left, ++acts)
                Act();
            // Whatever state the monkey left, sensible play must still win, and with time to
            // spare. Otherwise the board's picture shows where it got stuck.
            ASSERT_TRUE(PlayOut()) << Picture();
            ASSERT_GT(Stage().RemainGameTime, 0);
            Do("home");
        }
    }
    RecordProperty("acts", acts);
}

// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, PuzzleMonkey, testing::Range(1, 4));

}  // namespace
}  // namespace mivo
