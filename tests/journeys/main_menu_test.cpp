// The pager, the tab row and the home page, in the whole game.
#include <gmock/gmock.h>

#include "core/settings/user_config.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "engine/widgets/canvas.h"
#include "menu/main/main_panel.h"
#include "pilot/way_home.h"
#include "support/journey_test.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

using testing::Contains;
using testing::Not;

class MainMenu : public JourneyTest {
protected:
    // Member initializers run before the constructor's body, so the game is already up when the
    // body sends `home`.
    pilot::Pilot& pilot = Start();

    MainMenu() { Do("home"); }

    /// After the script, the one page in view; its tab must be the one that is raised.
    std::string PageAfter(std::string_view script) {
        // The second of waiting lets a turning page come to rest. The names of the pages in view
        // are joined, so two at once give a word such as "HomeRanking" and none gives an empty
        // one; neither equals the single page that a test expects.
        Do(script);
        pilot.Wait(1);
        std::string shown;
        for (const std::string page : {"Skin", "Shop", "Home", "Ranking", "Option"}) {
            const bool isShown = pilot::IsShown("UI_MainPanel_" + page + "Tab");
            EXPECT_EQ(pilot::IsShown("Tab_" + page + "/Selected"), isShown) << page;
            if (isShown) shown += page;
        }
        return shown;
    }

    /// Starts and ends a game at the service, without a board.
    PacketPtr EndGame(int stage, bool isCleared) {
        // The callbacks write to this local, so both waits must end before the method returns.
        // `std::exchange` empties it once the start is answered; otherwise the second wait would
        // end at once with the start's packet instead of the result's.
        PacketPtr answer;
        const auto keep = [&](const PacketPtr& packet, bool) { answer = packet; };
        PlayerData().GameStart(stage, keep);
        pilot.WaitFor("the game's start", [&] { return std::exchange(answer, nullptr) != nullptr; });
        PlayerData().GameResult(stage, isCleared, 0, 20, keep);
        pilot.WaitFor("the game's result", [&] { return answer != nullptr; });
        return answer;
    }

    // The packet from `EndGame` goes in as the panel's parameter, which is how the menu learns of
    // a game that was just played. Without a parameter the menu simply opens again.
    static void Reopen(const std::any& param = {}) {
        UIManager::Instance().OpenUI(E_UIType::UI_MainPanel, param, E_Canvas_SortOrder::BaseUI);
    }
};

TEST_F(MainMenu, PagesTurnBySwipeAndByTab) {
    const std::string left = "drag 560 760 200 760 0.2";
    const std::string right = "drag 200 760 560 760 0.2";
    // Each turn begins on the page where the one before it ended, so the order matters. The pages
    // lie in the order Skin, Shop, Home, Ranking, Option. A drag of 40 is too short to leave Home,
    // one of 360 to the left goes on to Ranking and then Option, and a third stays there because
    // the row has ended. The drag from 900 to 400 is mostly vertical and turns nothing.
    const std::pair<std::string, std::string> turns[] = {
        {"drag 380 760 340 760 0.2", "Home"},
        {left, "Ranking"},
        {left, "Option"},
        {left, "Option"},
        {right, "Ranking"},
        {"tap Tab_Skin", "Skin"},
        {right, "Skin"},
        {left, "Shop"},
        {"drag 360 900 380 400 0.3", "Shop"},
        {left, "Home"},
        {"tap Top/Coin", "Shop"},
    };
    for (const auto& [script, page] : turns) EXPECT_EQ(PageAfter(script), page) << script;
    EXPECT_EQ(PageAfter("home"), "Home");
}

TEST_F(MainMenu, ALockedPagerObeysOnlyTheTabs) {
    UIManager::SendUIMessage(E_UIType::UI_MainPanel, UI_MainPanel::E_Sub_Type::SetScroll, false);
    EXPECT_EQ(PageAfter("drag 560 760 200 760 0.2"), "Home");
    EXPECT_EQ(PageAfter("tap Tab_Shop"), "Shop");
    EXPECT_EQ(PageAfter("drag 560 760 200 760 0.2"), "Shop");
}

TEST_F(MainMenu, TheNewSkinMarkStaysUntilTheSkinsAreSeen) {
    // The mark is set by hand, must show at once, and must go when the Skin tab is tapped. The
    // second `Reopen` checks that it stays away in a menu built afresh.
    UserConfig::Set(UserConfigKey::UI_NewSkinIcon, "1", false);
    Reopen();
    Do("home \n until Tab_Skin/New 0 \n tap Tab_Skin \n gone Tab_Skin/New 1");
    Reopen();
    EXPECT_EQ(PageAfter("gone Tab_Skin/New 0"), "Home");
}

TEST_F(MainMenu, AClearMovesTheStartButtonOnWhileTouchesWait) {
    Reopen(EndGame(1, true));
    // The tap falls while the clear is still being shown, so the menu must ignore it and stay on
    // Home.
    EXPECT_EQ(PageAfter("tap Tab_Shop"), "Home");
    Do("home");
    EXPECT_EQ(Do("text Text_Stage")["text"], "Stage 2");
    EXPECT_EQ(Do("text Top/Coin/Amount")["text"], std::to_string(msPlayerInfo::Instance().Coin()));
    EXPECT_THAT(Do("stats")["sounds"], Contains("UI_LevelUp"));
}

TEST_F(MainMenu, TheLastClearEndsTheCampaign) {
    Reopen(EndGame(Tuning().InGameMaxStageKey, true));
    EXPECT_EQ(Do("home \n text Text_Stage")["text"], "All clear!");
    EXPECT_THAT(Do("stats")["sounds"], Contains("UI_LevelUp"));
    Do("tap Button_Start \n until UI_InGamePopup_CompleteGame 2");
}

// One failure takes the hearts from 5 to 4. Two hours skipped bring the fifth back, and the
// countdown then reads "Full".
TEST_F(MainMenu, AFailureCostsAHeartThatComesBackInTime) {
    Reopen(EndGame(1, false));
    EXPECT_EQ(Do("home \n text Text_Stage")["text"], "Stage 1");
    EXPECT_THAT(Do("stats")["sounds"], Not(Contains("UI_LevelUp")));
    EXPECT_EQ(Do("text Top/Stamina/Amount")["text"], "4");
    Do("tap Top/Stamina \n until UI_CommonPopup_RefillStamina 1 \n home \n skip 7200 \n wait 2");
    EXPECT_EQ(Do("text Top/Stamina/Amount")["text"], "5");
    EXPECT_EQ(Do("text RefillTime")["text"], "Full");
}

TEST_F(MainMenu, TheHomePageAndTheRefillCountTheSameSeconds) {
    Reopen(EndGame(1, false));
    Do("home \n tap Top/Stamina/Button_Plus \n until UI_CommonPopup_RefillStamina 1 \n wait 0.6");
    const auto read = [this](std::string_view name) { return Do(fmt::format("text {}", name))["text"]; };
    // 150 frames at sixty a second are 2.5 seconds, so the countdown changes at least twice on the
    // way. Reading both labels in each frame catches one that turns even a single frame after the
    // other.
    for (int frame = 0; frame < 150; ++frame, pilot.Step()) {
        ASSERT_EQ(read("UI_MainPanel_HomeTab/RefillTime"), read("Text_RefillTime")) << frame;
    }
}

TEST_F(MainMenu, PopupsStackByTouchAndTheBackKeyTakesThemOffOneByOne) {
    Reopen(EndGame(1, false));
    Do("home \n tap Top/Stamina/Button_Plus \n until UI_CommonPopup_RefillStamina 1 \n wait 0.6 \n"
       "tap Button_Recharge \n until UI_CommonPopup_SystemMessageBox 1");
    std::vector<int> orders;
    // Screens come bottom first. The two panels have no canvas of their own on the screen object
    // and are passed over, which leaves the orders of the two popups, the later one higher.
    for (const UIBase* screen : UIManager::ShownScreens()) {
        if (const auto* popup = screen->GetComponent<Canvas>()) orders.push_back(popup->Order());
    }
    EXPECT_THAT(orders, testing::ElementsAre(1010, 2610));

    using Screens = std::vector<std::string>;
    const Screens menu = {"UI_BackgroundPanel", "UI_MainPanel"};
    Screens refill = menu, quit = menu;
    refill.push_back("UI_CommonPopup_RefillStamina");
    quit.push_back("UI_CommonPopup_SystemMessageBox");
    // Four presses of the back key: the first closes the message box, the second the refill. The
    // third finds the bare menu and brings up the question whether to quit, and the fourth takes
    // that away again.
    for (const Screens& left : {refill, menu, quit, menu}) {
        EXPECT_EQ(Do("back \n wait 0.6 \n screens")["screens"].get<Screens>(), left);
    }
}

TEST_F(MainMenu, ReachingTheTenthStageMakesItsBoxDue) {
    // Clearing stage 8 leads to stage 9, one short, so the box only names its goal, "Stage 10".
    // Clearing 9 reaches stage 10, and the box appears with its sound.
    Reopen(EndGame(8, true));
    EXPECT_EQ(Do("home \n gone LevelRewardBox/Box 0 \n text Button_Text")["text"], "Stage 10");
    Reopen(EndGame(9, true));
    EXPECT_THAT(Do("home \n until LevelRewardBox/Box 5 \n stats")["sounds"], Contains("UI_Reward_Show"));
}

TEST_F(MainMenu, TheCalendarComesOnceADayAndAtMidnight) {
    Reopen(EndGame(4, true));
    Do("until UI_MainPopup_CumulativeLogin 5 \n home");
    Reopen();
    // On the same day a reopened menu must stay without the calendar, even after two seconds.
    // Skipping 86400 seconds crosses exactly one midnight whatever the hour, and the calendar then
    // comes with no further `Reopen`.
    Do("wait 2 \n gone UI_MainPopup_CumulativeLogin 0 \n home \n skip 86400 \n until UI_MainPopup_CumulativeLogin 5");
}

TEST_F(MainMenu, TheCalendarWaitsForThePopupOnTop) {
    Reopen(EndGame(4, true));
    Do("until UI_MainPopup_CumulativeLogin 5 \n home");
    Reopen();
    // The day changes while the tutorial is open. The calendar must hold back for as long as that
    // popup stays, and come once the back key has closed it.
    Do("home \n tap RurivuHelp/Bubble \n until UI_CommonPopup_Tutorial 1 \n skip 86400 \n wait 2");
    Do("gone UI_MainPopup_CumulativeLogin 0 \n back \n until UI_MainPopup_CumulativeLogin 5");
}

}  // namespace
}  // namespace mivo
