/*
 * Checks the streak widget on a gauge of three steps. Place builds it at its starting step,
 * ShowRurivUtep moves it to the target, and the tests read the result from the objects below the
 * shared holder.
 */
#include "core/settings/game_config.h"
#include "data/player/player_info.h"
#include "engine/widgets/slider.h"
#include "stage_ui/streak/streak_steps.h"
#include "stage_ui/streak/streak_widget.h"
#include "support/screens_test.h"

namespace mivo {
namespace {

class Streak : public ScreensTest {
protected:
    // This is the lowest stage key at which the card appears; one less makes Place return null.
    Streak() { msPlayerInfo::Instance().Last_ClearStageKey = Tuning().VirorHelpOpenStageKey; }

    UI_CommonRurivuHelpComponent* Place(int from, int to, E_UIType popup = E_UIType::UI_InGamePopup_Result) {
        return UI_CommonRurivuHelpComponent::Place(holder, popup, from, to, to > from);
    }
    float Gauge() { return holder.GetComponentInChildren<Slider>()->value(); }

    SceneObject& holder = SceneObject::Create("Holder");
};

TEST_F(Streak, EveryMoveEndsOnItsStepAndCompletesOnce) {
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {3, 3}, {0, 0}}) {
        SCOPED_TRACE(fmt::format("{} to {}", from, to));
        UI_CommonRurivuHelpComponent* widget = Place(from, to);
        EXPECT_FLOAT_EQ(Gauge(), from / 3.f);
        int completions = 0;
        widget->ShowRurivUtep(false, [&] { ++completions; });
        // With no step to move, as from 3 to 3, completion comes within the call itself. Otherwise
        // it must wait for the animation.
        EXPECT_EQ(completions, from == to);
        Wait(3);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(Gauge(), to / 3.f);
        EXPECT_EQ(holder.Find("Text_Step")->GetComponent<Text>()->GetText(), fmt::format("{}/3", to));
        EXPECT_EQ(holder.Find("BoxIcon")->IsActive(), to > 0);
    }
}

TEST_F(Streak, ASkipDoesNotCarryTheGaugePastItsStep) {
    UI_CommonRurivuHelpComponent* widget = Place(1, 2);
    widget->ShowRurivUtep(false);
    Step(5);
    // The skip comes five frames into the move from 1/3 to 2/3. If the first animation went on
    // running, the gauge would not rest at 2/3 after the next 20 frames.
    widget->ShowRurivUtep(true);
    Step(20);
    EXPECT_FLOAT_EQ(Gauge(), 2 / 3.f);
}

TEST_F(Streak, TheCardTakesNoRoomWhenThereIsNothingToShow) {
    EXPECT_NE(Place(0, 2, E_UIType::UI_InGamePopup_GameOver), nullptr);
    EXPECT_EQ(Place(0, 0, E_UIType::UI_InGamePopup_GameOver), nullptr);
    EXPECT_FALSE(holder.IsActive());
    --msPlayerInfo::Instance().Last_ClearStageKey;
    EXPECT_EQ(Place(0, 0), nullptr);
}

TEST_F(Streak, TheHelpAnswersOnceHoweverItIsClosed) {
    constexpr E_UIType Help = E_UIType::UI_InGamePopup_RurivuHelp;
    int answers = 0;
    Screens().OpenUI(Help, Callback([&] { ++answers; }));
    EXPECT_EQ(GameConfig::Get<bool>(StreakExplainedSetting), true);
    Screens().ForcePopupChange();
    EXPECT_EQ(answers, 1);
    // Opened without a callback this time, so closing it must not call the earlier one again and
    // the count stays at 1.
    Screens().OpenUI(Help);
    Press(Help, "Button_Close");
    EXPECT_FALSE(Screens().IsShown(Help));
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace mivo
