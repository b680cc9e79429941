/*
 * Checks the popup stack and the popups on it: drawing orders, focus, the back key, message boxes,
 * toasts, reservations, the waiting spinner, the loading cover and the heart refill. Tests open
 * screens through the shared UI manager, press named buttons or let time pass, then read which
 * screens are shown, in what order and with which text. Answers given to message boxes are
 * gathered in the fixture, so a test can tell a missing answer from a repeated one.
 */
#include <gmock/gmock.h>

#include "core/settings/game_config.h"
#include "data/player/player_info.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/canvas.h"
#include "support/screens_test.h"
#include "ui/connections.h"
#include "ui/popups/tutorial_popup_base.h"
#include "ui/popups/ui_indicator.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/loading_manager.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using Answer = E_MessageBox_ConfirmType;

constexpr E_UIType Box = E_UIType::UI_CommonPopup_SystemMessageBox;
constexpr E_UIType Terms = E_UIType::UI_CommonPopup_AgreementTerm;
constexpr E_UIType HowTo = E_UIType::UI_CommonPopup_Tutorial;
constexpr E_UIType Refill = E_UIType::UI_CommonPopup_RefillStamina;

class Popups : public ScreensTest {
protected:
    Popups() {
        msGameSceneManager::Instance().CurGameScene = E_GAME_SCENE_TYPE::Scene_Main;
        // The refill popup does not stay open when hearts are full, so tests start with none.
        msPlayerInfo::Instance().SetStamina(0, PackDate(Clock::UtcNow()));
    }

    // The order of opening matters: Terms gets the lowest drawing order, Refill the highest.
    static void OpenThree() {
        Screens().OpenUI(Terms);
        Screens().OpenUI(HowTo, UI_TutorialPopupBase::TutorialPopupBaseInfo());
        Screens().OpenUI(Refill);
    }
    static int OrderOf(E_UIType type) { return Screens().GetUI<Canvas>(type)->Order(); }
    // Listed from the bottom of the stack to the top, which the comparisons rely on.
    static std::vector<E_UIType> ShownTypes() {
        std::vector<E_UIType> types;
        for (const UIBase* screen : UIManager::ShownScreens()) types.push_back(screen->p_ui_type());
        return types;
    }
    ConfirmCallback Record() {
        return [this](Answer answer) { answers.push_back(answer); };
    }

    std::vector<Answer> answers;
};

TEST_F(Popups, StackWithTheirOrdersAndUnwindByTheBackKey) {
    OpenThree();
    EXPECT_THAT((std::vector{OrderOf(Terms), OrderOf(HowTo), OrderOf(Refill)}), ElementsAre(1010, 1020, 1030));
    // Closing the top popup frees its order, so opening it again gives 1030 and not 1040.
    Press(Refill, "Button_Close");
    Screens().OpenUI(Refill);
    EXPECT_EQ(OrderOf(Refill), 1030);
    Screens().ShowSystemMessage("On top", E_MessageBoxType::OK, Record());
    EXPECT_EQ(OrderOf(Box), 2610);

    // Each back key closes just the topmost screen, so the expected list loses its last entry
    // every round.
    for (std::vector<E_UIType> left = {Terms, HowTo, Refill, Box}; !left.empty(); left.pop_back()) {
        EXPECT_EQ(ShownTypes(), left);
        Screens().SetInputKeyEscape();
    }
    // The box was closed by the back key, which counts as no answer.
    EXPECT_TRUE(answers.empty());
    // With no popup left, the base is returned as it was passed.
    EXPECT_EQ(Screens().GetPopupIndex(1000, E_PopupDepth::Depth1), 1000);

    // With nothing left to close, the back key brings up the box that offers to quit.
    Screens().SetInputKeyEscape();
    Press(Box, "Button_Yes");
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(Popups, ANewOneOpensAboveThoseThatOutlastedTheOnesBelowThem) {
    OpenThree();
    Screens().CloseWindow(Terms);
    Screens().CloseWindow(HowTo);
    Screens().OpenUI(Terms);
    // Refill still holds 1030 while it is the only one open. An order worked out from the number
    // of open popups would put Terms at 1020, underneath it.
    EXPECT_GT(OrderOf(Terms), OrderOf(Refill));
    Screens().CloseWindow(Terms);
    EXPECT_EQ(Screens().GetPopupIndex(1000, E_PopupDepth::Depth1), OrderOf(Refill));
}

TEST_F(Popups, TheFocusNeverRestsOnAClosedOneNorLeavesOneThatStaysOpen) {
    OpenThree();
    Screens().CloseWindow(HowTo);
    EXPECT_EQ(Screens().CurFocusPopup()->p_ui_type(), Refill);
    // HowTo was next below Refill but is already closed, so the focus has to pass over it to
    // Terms.
    Screens().SetInputKeyEscape();
    EXPECT_EQ(Screens().CurFocusPopup()->p_ui_type(), Terms);

    // With these last two flags off, the box survives both closing all popups and the back key.
    Screens().ShowSystemMessage("Stays", E_MessageBoxType::OK, Record(), 0, false, false);
    Screens().CloseAllPopupUI();
    Screens().SetInputKeyEscape();
    EXPECT_THAT(ShownTypes(), ElementsAre(Box));
    EXPECT_EQ(TextOf(Box, "Text"), "Stays");

    Screens().ClearOpenedPopupUI();
    Step();
    // Clearing destroys the screens rather than hiding them, so the next OpenUI has to build Terms
    // again.
    EXPECT_FALSE(Screens().GetUI(Terms));
    Screens().OpenUI(Terms);
    EXPECT_TRUE(Screens().IsShown(Terms));
}

TEST_F(Popups, TheHowToPlayFrameEndsJustBelowWhatItShowsLast) {
    for (const auto& [target, last] :
         {std::pair{E_UIType::UI_MainPanel, "Button_OK"}, std::pair{E_UIType::UI_MainPopup_Option, "Desc_Bottom"}}) {
        UI_TutorialPopupBase::TutorialPopupBaseInfo info;
        info.targetUI = target;
        Screens().OpenUI(HowTo, info);
        Wait(0.6);
        // World y grows upward, so this is how far the bottom edge of the frame lies below that of
        // the last item.
        const float below = Shown(HowTo, last).GetTransform().WorldRect().min.y -
                            Shown(HowTo, "Frame").GetTransform().WorldRect().min.y;
        EXPECT_GT(below, 30) << last;
        EXPECT_LT(below, 100) << last << " has a blank stretch below it";
        Screens().CloseWindow(HowTo);
        Step();
    }
}

TEST_F(Popups, TheMessageBoxIgnoresAnEarlyTouchAndAnswersOnce) {
    Screens().ShowSystemMessage("Sure?", E_MessageBoxType::OKCANCEL, Record());
    Wait(0.36);
    Tap(Shown(Box, "Button_Yes").GetTransform().Position());
    EXPECT_TRUE(Screens().IsMessageShown());
    // This box was not opened to be closed by its cover, so a tap beside it gives no answer.
    Tap({0, 600});
    Press(Box, "Button_No");

    Screens().ShowSystemMessage("By itself", E_MessageBoxType::OKCANCEL, Record(), 1);
    // The box closes itself after one second, and that counts as CANCEL.
    Wait(1.1);
    Screens().ShowSystemMessage("By the cover", E_MessageBoxType::OK, Record(), 0, true);
    Tap({0, 600});
    Screens().ShowToastMessage("A note", Record());
    Wait(4.1);
    // In order: the No button, the time limit, the cover and the end of the toast.
    EXPECT_THAT(answers, ElementsAre(Answer::CANCEL, Answer::CANCEL, Answer::OK, Answer::OK));
    EXPECT_TRUE(ShownTypes().empty());
}

TEST_F(Popups, AToastFitsItsTextAndANewOneStartsFullyVisible) {
    constexpr E_UIType Toast = E_UIType::UI_CommonPopup_ToastMessageBox;
    const auto backgroundOf = [this](std::string message) {
        Screens().ShowToastMessage(std::move(message));
        // The size is read two frames later, when the background has been fitted to its text.
        Step(2);
        return Shown(Toast, "Background").GetTransform().Size();
    };
    const Vec2 fitted = backgroundOf("Short");
    const Text& text = *Shown(Toast, "Text").GetComponentRef<Text>();
    EXPECT_EQ(fitted, Vec2(text.PreferredWidth() + 100, 2 * text.PreferredHeight()));
    // The width follows the text only up to 720, so 200 letters do not push the background wider.
    EXPECT_EQ(backgroundOf(std::string(200, 'w')).x, 720);

    const CanvasGroup& group = *Screens().GetUI<CanvasGroup>(Toast);
    Wait(3);
    EXPECT_LT(group.alpha, 1);
    backgroundOf("Again");
    EXPECT_EQ(group.alpha, 1);
    // Counted from the second message. Had the first one's time run on, the toast would be gone by
    // now.
    Wait(3.5);
    EXPECT_TRUE(Screens().IsShown(Toast));
    Wait(0.6);
    EXPECT_FALSE(Screens().IsShown(Toast));
}

TEST_F(Popups, AReservationRunsOnceAndDoesNotOutliveItsScene) {
    constexpr auto Turn = E_Hometab_PopupOrder::RemainTimeEvent;
    std::string ran;
    Screens().ReservePopupUI(Turn, [&] { ran += "stale"; });
    // Ending the scene drops what was reserved, so "stale" never runs.
    Screens().EndSceneUI();
    Screens().ReservePopupUI(Turn, [&] { ran += "first"; });
    // The turn is already taken, so this one is dropped, not queued: running the turn twice yields
    // "first" alone.
    Screens().ReservePopupUI(Turn, [&] { ran += "second"; });
    Screens().ExecutionReservePopupUICallBack(Turn);
    Screens().ExecutionReservePopupUICallBack(Turn);
    EXPECT_EQ(ran, "first");

    // An action that finds it must come again later keeps its turn.
    Screens().ReservePopupUI(Turn, [&] {
        ran += " again";
        // This works only if the turn is free again before its action runs; otherwise the new
        // reservation would be refused as "second" was.
        Screens().ReservePopupUI(Turn, [&] { ran += " later"; });
    });
    Screens().ExecutionReservePopupUICallBack(Turn);
    Screens().ExecutionReservePopupUICallBack(Turn);
    EXPECT_EQ(ran, "first again later");
}

TEST_F(Popups, AgreeingToTheTermsIsRemembered) {
    bool wentOn = false;
    Screens().OpenUI(Terms, Callback([&] { wentOn = true; }));
    Press(Terms, "Button_Ok");
    EXPECT_TRUE(wentOn);
    // Read back after a restart, so the agreement must have been stored and not just held in
    // memory.
    Restart();
    EXPECT_EQ(GameConfig::Get<bool>("AgreeTerm"), true);
}

TEST_F(Popups, TheSpinnerShowsAfterHalfASecondAndTimesOutAfterThirty) {
    UI_Indicator& indicator = UI_Indicator::Instance();
    const SceneObject& spinner = *indicator.Object().Find("Wait");
    indicator.ShowIndicator(msPacketType::Packet_BuyShop, true, true);
    indicator.ShowIndicator(msPacketType::Packet_BuyShop, true, true);
    // Shown twice and closed once, so one request is still waiting and the spinner must appear.
    // The back key does not dismiss it either.
    indicator.CloseIndicator(msPacketType::Packet_BuyShop);
    Screens().SetInputKeyEscape();
    Wait(0.45);
    EXPECT_FALSE(spinner.IsActive());
    Wait(0.1);
    EXPECT_TRUE(spinner.IsActive());
    // That makes 29.95 seconds since the request; the next 0.1 crosses the limit of 30.
    Wait(29.4);
    EXPECT_FALSE(Screens().IsMessageShown());
    Wait(0.1);
    EXPECT_EQ(TextOf(Box, "Text"), GameText("Text_GameTimeOut"));
    EXPECT_FALSE(indicator.IsActive());

    // Both scenes have the same name, so the index alone shows that OK moved on to the second.
    SceneLoader::Current().SetScenes({"UI_Canvas", "UI_Canvas"});
    Press(Box, "Button_OK");
    EXPECT_EQ(SceneLoader::Current().ActiveIndex(), 1);
}

TEST_F(Popups, TheCoverFadesOutEvenIfAskedWhileItFadesIn) {
    Instantiate(*FindAsset<ObjectTemplate>("LoadingManager"));
    Step();
    LoadingManager& cover = LoadingManager::Instance();
    EXPECT_FALSE(cover.EndLoading());

    std::vector<std::string> steps;
    cover.EndLoadingFunc = [&] { steps.emplace_back("gone"); };
    cover.StartLoading([&] { steps.emplace_back("opaque"); }, 0.5f, 0, false);
    // Asked during the half-second fade in, the cover still becomes opaque first and only then
    // fades out, so both callbacks run, in that order.
    EXPECT_TRUE(cover.EndLoading());
    Wait(0.6);
    EXPECT_THAT(steps, ElementsAre("opaque"));
    Wait(0.5);
    EXPECT_THAT(steps, ElementsAre("opaque", "gone"));
    EXPECT_FALSE(cover.IsLoading());
}

TEST_F(Popups, HeartsAreRefilledForCoinsOrAnAd) {
    // Stands in for the ad service: an ad is always on offer and counts as watched at once, so no
    // test has to play one.
    struct AlwaysWatched : RewardedAds {
        bool IsFullAdCount(E_Ad_Type) const override { return false; }
        void RequestAd(E_Ad_Type, std::function<void(bool)> answer) override { answer(true); }
    };
    msPlayerInfo& player = msPlayerInfo::Instance();
    int refills = 0;
    const Callback count = [&] { ++refills; };

    player.SetCoin(0, 0);
    Screens().OpenUI(Refill, count);
    // No ad service is connected yet, so the button is hidden, and looking for a hidden object
    // throws.
    EXPECT_THROW(Shown(Refill, "Button_AD"), std::runtime_error);
    Press(Refill, "Button_Recharge");
    Press(Box, "Button_Yes");
    EXPECT_EQ(TextOf(Box, "Text"), GameText("Text_Shop_Guide_Purchase"));
    // Without coins the purchase leads to the shop hint. Turning that down closes the refill popup
    // as well and does not count as a refill.
    Press(Box, "Button_No");
    EXPECT_FALSE(Screens().IsShown(Refill));

    Connect<RewardedAds>(std::make_unique<AlwaysWatched>());
    Screens().OpenUI(Refill, count);
    Press(Refill, "Button_AD");
    // An ad gives a single heart, whereas paying with coins below fills them up to the maximum.
    EXPECT_EQ(player.Stamina, 1);

    player.SetCoin(0, 1000);
    Screens().OpenUI(Refill, count);
    Press(Refill, "Button_Recharge");
    Press(Box, "Button_Yes");
    Press(Box, "Button_OK");
    EXPECT_GE(player.Stamina, Tuning().StaminaMax);
    // One for the ad and one for the coins; the attempt without coins did not call back.
    EXPECT_EQ(refills, 2);
    Screens().OpenUI(Refill);
    EXPECT_FALSE(Screens().IsShown(Refill));
}

}  // namespace
}  // namespace mivo
