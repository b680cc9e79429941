// The tutorials in the real game: the shipped ones, and lists made for the occasion.
#include <gmock/gmock.h>

#include "data/player/player_info.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "online/fire_base_manager.h"
#include "pilot/way_home.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/tutorial/tutorial_manager.h"
#include "support/journey_test.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

using enum E_Tutorial_Codition_Type;
using pilot::IsShown;

constexpr auto Popup = E_Tutorial_Step_Action_Type::E_OPEN_POPUP;

// With inputAll a tap anywhere completes the step; without it, the named object itself has to be
// tapped.
TutorialStepData PointAt(std::string object, bool inputAll) {
    return {.ParentUIName = "UI_MainPanel", .InputAll = inputAll, .ClickObjectName = std::move(object)};
}

class Tutorials : public JourneyTest {
protected:
    static TutorialManager& Runner() { return TutorialManager::Instance(); }

    // Registers a list of a single tutorial and sets it off. The key is new on each call, because
    // a tutorial that was cleared under its key does not come back. An item of 0 stands for none.
    void Play(std::vector<TutorialStepData> steps, int item = 0) {
        Runner().Register({{{.Key = fmt::format("test{}", ++_played),
                             .OpenConditionUIName = "UI_MainPanel",
                             .ItemKey = item,
                             .RewardKey = 21,
                             .StepList = std::move(steps)}}});
        Check();
    }
    // Acts as an arrival on the main panel would, and counts the answer when it comes, which may
    // be only after a running tutorial has ended.
    void Check() {
        Runner().CheckTutorial(E_OPEN_UI, E_UIType::UI_MainPanel, 0, [this] { ++answers; });
    }

    /// Comes back, with full hearts, as a player who has cleared that stage.
    pilot::Pilot& ReturnAfterStage(int stage) {
        // The stage is written to the account first and given time to arrive, so that the start
        // below reads it. The hour that is skipped refills the hearts.
        FireBaseManager::Instance().FireStore._QueryUpdateUser("lastClearStageKey", stage, {});
        Do("wait 0.5\n skip 3600");
        pilot::Pilot& player = Start();
        Do("home");
        return player;
    }

    int answers = 0;

private:
    int _played = 0;
};

TEST_F(Tutorials, TheAccountRemembersTheWelcomeThoughTheDeviceForgets) {
    pilot::Pilot& player = Start();
    while (!IsShown("TutorialText")) {
        pilot::AnswerTopScreen(player);
        Do("wait 0.5");
        // The home page must not be usable before the tutorial has begun, or the player could slip
        // past the welcome.
        ASSERT_FALSE(pilot::IsHomeUsable());
    }
    EXPECT_TRUE(IsShown("Button_Start/InGameTutorialHand") && IsShown("Button_Start/InGameTutorialOutline"));
    Do("home");
    Device::Current().preferences.Remove(ClearedTutorialData::TutorialDataKey);
    // Nothing is tapped after this start, so a welcome that came back would keep the page from
    // becoming usable.
    Start().WaitFor("the home page", pilot::IsHomeUsable);
}

TEST_F(Tutorials, StepsWaitForTheirTapsAndLeaveNothingBehind) {
    Start();
    Do("home");
    // The second step names an object that does not exist and the third a screen that does not.
    // Both are passed over, so the tap that ends the first step leads straight to the tab.
    Play({PointAt("Button_Start", true),
          PointAt("Nothing", false),
          {.ParentUIName = "Nowhere"},
          PointAt("Tab_Skin", false)});
    // Asked again while the tutorial runs: both calls stay unanswered for now, and both are
    // answered when it ends, hence the two below.
    Check();
    Do("tap 360 300\n wait 0.1");
    EXPECT_FALSE(IsShown("Button_Start/InGameTutorialHand"));
    EXPECT_TRUE(IsShown("Tab_Skin/Text_Tap"));

    // Neither the cover nor what the last step lifted takes a tap now.
    Do("tap 360 300\n tap Button_Start\n tap Tab_Shop\n wait 1");
    EXPECT_TRUE(IsShown("UI_TutorialPanel") && IsShown("Button_Start"));
    EXPECT_EQ(answers, 0);
    Do("tap Tab_Skin\n wait 1");
    EXPECT_TRUE(IsShown("UI_MainPanel_SkinTab") && !IsShown("UI_TutorialPanel") && !IsShown("InGameTutorialHand"));
    EXPECT_EQ(answers, 2);

    // The tab no longer moves a tutorial on, and a cleared one does not come back.
    Do("home");
    Check();
    // The tutorial is cleared by now, so this call is answered without playing it, which makes
    // three.
    EXPECT_EQ(answers, 3);
    Play({{.ActionType = Popup, .ParentUIName = "UI_TutorialPopup_NewItem"}, PointAt("Tab_Shop", false)}, 99);
    Do("tap Tab_Skin\n wait 1");
    EXPECT_TRUE(Runner().IsPlayingTutorial);
    EXPECT_EQ(msPlayerInfo::Instance().ItemsLeft(6), 0);
}

TEST_F(Tutorials, ANewItemIsGivenOnceHoweverItsPopupIsClosed) {
    Start();
    Do("home");
    Play({{.ActionType = Popup, .ParentUIName = "UI_TutorialPopup_NewItem"}}, 6);
    EXPECT_EQ(Do("wait 1\n text Item/Amount")["text"], "x3");
    Do("back\n wait 1");
    // A second close right after the back key. Had it counted too, the player would have six of
    // the item and two answers instead of three and one.
    UIManager::Instance().CloseWindow(E_UIType::UI_TutorialPopup_NewItem);
    Do("wait 1");
    EXPECT_EQ(std::tuple(answers, msPlayerInfo::Instance().ItemsLeft(6)), std::tuple(1, 3));
}

TEST_F(Tutorials, EveryStageTutorialHoldsTheClockUntilThePlayerIsThrough) {
    Start();
    Do("home");
    // Reads the list that ships with the game, so a stage tutorial added there is tested as well.
    const auto list = ReadTutorialList(nlohmann::json::parse(LoadBuiltIn<TextAsset>("Text/TutorialList")->Text()));
    for (const TutorialData& tutorial : list.TutorialList) {
        if (tutorial.OpenCondition != E_OPEN_STAGE) continue;
        SCOPED_TRACE(tutorial.Key);
        // Having cleared the stage before makes the start button open the right one: for a
        // tutorial on stage 5, the last cleared stage is 4.
        pilot::Pilot& player = ReturnAfterStage(tutorial.OpenConditionStage - 1);
        const int owned = msPlayerInfo::Instance().ItemsLeft(tutorial.ItemKey);
        Do(fmt::format("tap Button_Start\n until {} 10\n wait 2", tutorial.StepList.at(0).ParentUIName));
        // One answer is given for each step, and the stage may not be in play before any of them.
        // It has to be once the last one is done.
        for (size_t step = 0; step < tutorial.StepList.size(); ++step) {
            EXPECT_NE(InGameManager::Instance().CurState(), E_Stage_State::Playing);
            EXPECT_TRUE(pilot::AnswerTopScreen(player));
            Do("wait 1");
        }
        EXPECT_EQ(InGameManager::Instance().CurState(), E_Stage_State::Playing);
        // Of the three that are given, one is tried out at once.
        EXPECT_EQ(msPlayerInfo::Instance().ItemsLeft(tutorial.ItemKey), tutorial.ItemKey != 0 ? owned + 2 : 0);
        EXPECT_THAT(Do("stats")["missing"], testing::IsEmpty());
    }
}

}  // namespace
}  // namespace mivo
