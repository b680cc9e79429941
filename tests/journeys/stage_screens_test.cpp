// The screens around a stage, by touch: pausing, giving up, running out of time, buying, and the result.
#include <gmock/gmock.h>

#include "base/clock.h"
#include "core/net/net_manager.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "engine/animation/skeleton.h"
#include "pilot/bot.h"
#include "protocol/layout.h"
#include "puzzle/manager/ingame_manager.h"
#include "services/cloud/cloud.h"
#include "stage_ui/tutorial/tutorial_manager.h"
#include "support/journey_test.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

using Names = std::vector<std::string>;

// Plays real stages through their screens. StartStage or ComeHome has to come first in a test:
// they set _game, which AwaitPlay and TextOf dereference, and before, which Gained counts from.
class StageScreens : public JourneyTest {
protected:
    /// Starts stage 12, which has every item, with a streak of one and that many coins.
    void StartStage(int coins) {
        ComeHome(coins);
        Do("tap Button_Start");
        AwaitPlay();
    }
    // Prepares the player by reporting a won stage 11 straight to the player data, without playing
    // it, and then starts the game a second time. Stage 12 is next after that.
    void ComeHome(int coins) {
        Start();
        Do("home");
        constexpr int LastCleared = 11;
        // The start is reported before the result, with a wait after each so that it can go
        // through before the next step builds on it.
        PlayerData().GameStart(LastCleared, {});
        Do("wait 1");
        // The result pays the difference to the wanted amount: a player with 20 coins who is to
        // have 100 is paid 80.
        PlayerData().GameResult(LastCleared, true, 0, coins - msPlayerInfo::Instance().Coin(), {});
        Do("wait 1");
        // The pilot of this second start is the one to keep; the first start served only to
        // prepare the player.
        _game = &Start();
        Do("home");
        // With an empty list no tutorial can cover the stage and hold its clock.
        TutorialManager::Instance().Register({});
        // Taken last, so that the coins, the streak and the stage from the preparation do not
        // count as gained.
        before = Do("player");
    }

    static InGameManager& Stage() { return InGameManager::Instance(); }
    // Waits for the state of the stage, not for a screen, since the stage's panel can be there
    // before its clock runs.
    void AwaitPlay() {
        _game->WaitFor(
            "play", [] { return Stage().CurState() == E_Stage_State::Playing; }, 10);
    }
    /// Lets the popup settle first, as a player does.
    void Press(std::string_view name) { Do(fmt::format("until {0} 10\nwait 0.6\ntap {0}\nwait 0.1", name)); }
    std::string TextOf(std::string_view name) { return _game->TextOf(name); }
    // The list runs from the bottom up, so its last entry is the screen on top.
    std::string TopScreen() { return Do("screens")["screens"].back(); }
    // Negative for what was spent: 150 coins before and 30 now give -120.
    int Gained(const char* what) { return Do("player")[what].get<int>() - before[what].get<int>(); }

    /// Since the last call.
    long TimesHeard(std::string_view sound) { return std::ranges::count(Do("stats")["sounds"].get<Names>(), sound); }

    /// The shown popups that Mivo stands on, from the bottom up.
    Names MivoShownOn() {
        Names on;
        for (const std::string& screen : Do("screens")["screens"].get<Names>()) {
            const auto popup = pilot::Find(screen);
            // Screens that cannot be found and those without "Popup" in their name, such as the
            // stage's own panel, are passed over.
            if (!popup || screen.find("Popup") == std::string::npos) continue;
            for (const Skeleton* figure : popup->object->GetComponentsInChildren<Skeleton>()) {
                // A figure that is there but not running does not count. The break below lists a
                // popup once even if it holds several figures.
                if (figure->IsRunning() && figure->file && figure->file->Name() == "mivo") {
                    on.push_back(screen);
                    break;
                }
            }
        }
        return on;
    }

    /// Spares the test most of the wait.
    void RunOutOfTime() {
        // Half a second is left on the clock, so the game itself reaches zero during the wait and
        // goes through its usual end.
        Stage().RemainGameTime = 0.5f;
        Do("wait 1");
    }
    void WatchAd() { Press("Button_Collect"); }
    // Expects a stage in play that still offers more time, because it closes that offer on the
    // way. Once the last chance is used there is no offer, and the steps have to be taken singly.
    void LoseStage() {
        RunOutOfTime();
        Press("UI_InGamePopup_TimeExtension/Button_Close");
        Press("UI_InGamePopup_ResultAnimation/CoverBtn");
        Do("wait 4");
    }
    /// Loses and retries until no heart is left, and then loses the last one.
    void SpendEveryHeart() {
        // From five hearts, four losses with a retry leave one and the fifth loss takes it. The
        // last retry therefore finds none and meets the refill, which is why no AwaitPlay follows
        // it.
        for (int hearts = 4; hearts > 0; --hearts) {
            LoseStage();
            Press("Button_FailRetry");
            AwaitPlay();
        }
        LoseStage();
        Press("Button_FailRetry");
    }

    pilot::Answer before;
    pilot::Pilot* _game = nullptr;
};

TEST_F(StageScreens, AWinPaysWhatItsResultShows) {
    StartStage(100);
    ASSERT_TRUE(pilot::PlayStage(*_game));
    EXPECT_GT(TimesHeard("InGame_Block_ComboChain3"), 0);
    // The cover leads from the animation to the result, and the first tap on Button_Next there
    // lets the figures jump to their end, so that they can be read below.
    Press("UI_InGamePopup_ResultAnimation/CoverBtn");
    Press("Button_Next");
    ASSERT_EQ(TopScreen(), "UI_InGamePopup_Result") << "the first tap only skips the counting";
    const int combo = std::stoi(TextOf("Text_ComboScoreValue"));
    const int total = std::stoi(TextOf("Text_TotalScoreValue"));
    EXPECT_GT(combo, 0);
    EXPECT_EQ(total, std::stoi(TextOf("Text_ClearScoreValue")) + combo);
    EXPECT_EQ(TextOf("UI_InGamePopup_Result/Text_Step"), "2/3");
    // The player is paid the very sum on the screen, clear score and combo score together.
    EXPECT_EQ(Gained("coins"), total);

    Press("Button_Next");
    Do("until UI_MainPanel 5\nhome");
    EXPECT_EQ(TextOf("UI_MainPanel/Coin/Amount"), msPlayerInfo::Instance().GetConvertCoinString());
    // A win costs no heart, unlike a loss, a retry or giving up.
    EXPECT_EQ(Gained("stamina"), 0);
    EXPECT_EQ(Gained("stage"), 1);

    Do("stats\ntap Button_Start");
    AwaitPlay();
    const int goal = std::stoi(TextOf("Goal/Text"));
    // No move is made during these four seconds, so the goal can go down only through the help
    // that the streak brings.
    Do("wait 4");
    EXPECT_LT(std::stoi(TextOf("Goal/Text")), goal) << "the streak's missiles";
    EXPECT_EQ(Do("stats")["missing"].size(), 0u);
}

TEST_F(StageScreens, TheLastSecondsAreAnnouncedExceptWhilePaused) {
    StartStage(100);
    Stage().RemainGameTime = 10.5f;
    // 10.2 seconds are left, which the display rounds up to 11, and the warning has not begun.
    Do("wait 0.3");
    EXPECT_EQ(TextOf("RemainTime/Text"), "11");
    EXPECT_EQ(TimesHeard("InGame_TimeAttack"), 0);
    // The clock goes from 10.2 to about 8.2 and passes two whole seconds on the way, which gives
    // two sounds.
    Do("wait 2");
    EXPECT_EQ(TimesHeard("InGame_TimeAttack"), 2);
    EXPECT_TRUE(pilot::IsShown("Background_WarningTime"));
    // Each count covers the time since the one before, so this one is for the pause alone. A clock
    // that ran on would have been heard in these three seconds.
    Do("back\nwait 3");
    EXPECT_EQ(TimesHeard("InGame_TimeAttack"), 0);
    Do("back\nwait 0.1");
    EXPECT_EQ(TimesHeard("InGame_TimeAttack"), 1);
}

TEST_F(StageScreens, AFrameOfTwoSecondsInPlayTakesTwoSecondsOffTheClock) {
    StartStage(100);
    const float time = Stage().RemainGameTime;
    // The clock and the engine are both moved by the same two seconds, in a single step. The
    // narrow tolerance would show a long frame that was cut down to a shorter one.
    Clock::Advance(2);
    _game->GetEngine().Step(2);
    EXPECT_NEAR(Stage().RemainGameTime, time - 2, 0.001);
}

TEST_F(StageScreens, PauseHoldsTheClockWhicheverWayItIsOpened) {
    StartStage(100);
    // The rounds share one stage, so each has to end with play going on again. The last way loses
    // the focus and gets it back, and the pause must still be open then.
    for (const char* way : {"tap Button_Pause", "back", "focus off\nwait 0.1\nfocus on"}) {
        Do(fmt::format("wait 1\n{}\nuntil UI_InGamePopup_Pause 1", way));
        const float time = Stage().RemainGameTime;
        Press("Button_Main");
        Do("until UI_InGamePopup_GameOver 1\nback\nwait 2");
        EXPECT_EQ(TopScreen(), "UI_InGamePopup_Pause") << way;
        // Compared exactly, although a second popup was opened and closed over the pause and two
        // seconds went by: the clock may not move at all.
        EXPECT_EQ(Stage().RemainGameTime, time) << way;
        Press("Button_Continue");
        EXPECT_LT(Stage().RemainGameTime, time) << way;
    }
}

TEST_F(StageScreens, AStartFromTheMenuWaitsForItsAnimationAndEachPlayIsNamedUntilItEnds) {
    // From the board's build to the first move.
    const auto secondsToPlay = [this] {
        // A full clock in the Pause state marks the board as built but not yet released, and the
        // time to the first move is measured from here.
        _game->WaitFor("the board", [] {
            return Stage().CurState() == E_Stage_State::Pause && Stage().RemainGameTime == Stage().MaxGameTime;
        });
        const double built = Clock::Monotonic();
        bool wasHeld = false;
        _game->WaitFor("play", [&] {
            // Collected on each look, because the flag is down again when play begins; reading it
            // afterwards would always give false.
            wasHeld |= Stage().IsPlayingStartAniamtion;
            return Stage().CurState() == E_Stage_State::Playing;
        });
        EXPECT_FALSE(Stage().IsPlayingStartAniamtion);
        return std::pair(Clock::Monotonic() - built, wasHeld);
    };
    ComeHome(100);
    const std::string user = fmt::format("{}", msPlayerInfo::Instance().UserId);
    Do("tap Button_Start");
    const auto [helped, wasHelpHeld] = secondsToPlay();
    EXPECT_NEAR(helped, 1.8, 0.05) << "the streak's help takes longer";
    EXPECT_TRUE(wasHelpHeld);
    const std::string first = Stage().PlayUniqueId;
    // The name of a play is the user's id followed by six digits.
    EXPECT_THAT(first, testing::MatchesRegex(user + "[0-9]{6}"));

    Press("Button_Pause");
    Press("Button_Retry");
    Press("UI_InGamePopup_GameOver/Button_Retry");
    // The limit of 0.2 seconds is well below the 0.8 that a start animation takes, so a replay
    // that waited for one would fail here.
    _game->WaitFor(
        "a replay, which has no start animation", [] { return Stage().CurState() == E_Stage_State::Playing; }, 0.2);
    // The replay is a play of its own and gets a new name.
    EXPECT_THAT(Stage().PlayUniqueId, testing::AllOf(testing::MatchesRegex(user + "[0-9]{6}"), testing::Ne(first)));

    Press("Button_Pause");
    Press("Button_Main");
    Press("UI_InGamePopup_GameOver/Button_Main");
    Do("until UI_MainPanel 5\nhome");
    EXPECT_EQ(Stage().PlayUniqueId, "") << "given up";
    EXPECT_EQ(Stage().CurState(), E_Stage_State::Ready);

    // Without this, the shorter time expected below would not hold: the streak's help adds a
    // second, 1.8 against 0.8.
    ASSERT_EQ(msPlayerInfo::Instance().VirorHelp_Step, 0) << "giving up ends the streak, and its help";
    Do("tap Button_Start");
    const auto [started, wasHeld] = secondsToPlay();
    EXPECT_NEAR(started, 0.8, 0.05);
    EXPECT_TRUE(wasHeld);
    ASSERT_TRUE(pilot::PlayStage(*_game));
    Do("wait 1");
    // A play that was finished leaves the word "null" as its name, while one that was given up
    // leaves an empty string.
    EXPECT_EQ(Stage().PlayUniqueId, "null");
}

TEST_F(StageScreens, RetryingAndGivingUpCostAHeartEachAndTheStreak) {
    StartStage(100);
    Do("wait 0.5");
    // Three extra seconds less the half second of waiting leave about 2.5 above the usual time, so
    // 2 is a bound with some room.
    EXPECT_GT(Stage().RemainGameTime, Stage().MaxGameTime + 2) << "the streak's three seconds";

    Press("Button_Pause");
    Press("Button_Retry");
    EXPECT_EQ(TextOf("UI_InGamePopup_GameOver/Text_Step"), "1/3");
    Press("UI_InGamePopup_GameOver/Button_Retry");
    AwaitPlay();
    EXPECT_EQ(TopScreen(), "UI_InGamePanel");
    // The replay gets the usual time without the three extra seconds; up to one second of it may
    // have passed by now.
    EXPECT_NEAR(Stage().RemainGameTime, Stage().MaxGameTime - 0.5, 0.5);

    Press("Button_Pause");
    Press("Button_Main");
    Press("UI_InGamePopup_GameOver/Button_Main");
    Do("until UI_MainPanel 5\nhome");
    // Five hearts, less one for the retry and one for giving up.
    EXPECT_EQ(TextOf("UI_MainPanel/Stamina/Amount"), "3");
    EXPECT_EQ(Gained("streak"), -1);
    EXPECT_EQ(Gained("coins"), 0);
}

TEST_F(StageScreens, TimeIsBoughtWithCoinsAndAnAdUntilTheLastChance) {
    StartStage(150);
    RunOutOfTime();
    EXPECT_FALSE(pilot::IsShown("LastChance"));
    Press("BuyItem1/Button_Buy");
    AwaitPlay();
    EXPECT_NEAR(Stage().RemainGameTime, 30, 1);
    // The first extension costs 120 of the 150 coins. The 30 that remain do not pay for another,
    // so the next attempt leads to the shop.
    EXPECT_EQ(Gained("coins"), -120);

    RunOutOfTime();
    Press("BuyItem1/Button_Buy");
    Press("Button_Yes");
    // Closing the shop without buying has to lead back to the offer, where the ad is still open to
    // the player.
    Press("UI_MainPopup_Shop/Button_Close");
    EXPECT_TRUE(pilot::IsShown("LastChance"));
    Press("BuyItem2/Button_Ad");
    WatchAd();
    AwaitPlay();
    EXPECT_NEAR(Stage().RemainGameTime, 15, 1);

    RunOutOfTime();
    // After the last chance the result comes without another offer, so LoseStage, which closes
    // one, cannot be used here.
    Press("UI_InGamePopup_ResultAnimation/CoverBtn");
    Do("wait 4");
    EXPECT_EQ(TextOf("UI_InGamePopup_Result/Text_Step"), "0/3");
    Press("UI_InGamePopup_Result/Button_Close");
    Do("until UI_MainPanel 5\nhome");
    EXPECT_EQ(Gained("coins"), -120);
    EXPECT_EQ(Gained("stamina"), -1);
}

TEST_F(StageScreens, AnItemIsBoughtMidStageAndUsed) {
    StartStage(100);
    Press("Button_Hammer");
    // The item's shop holds the stage in a state of its own, and AwaitPlay below shows that it is
    // left again after the purchase.
    EXPECT_EQ(Stage().CurState(), E_Stage_State::OpenShop);
    Press("Button_Buy");
    Press("Button_Yes");
    AwaitPlay();
    EXPECT_EQ(TextOf("Button_Hammer/Text_Amount"), "1");
    EXPECT_EQ(Gained("coins"), -90);

    Press("Button_Missile");
    Press("Button_Buy");
    // Declining leaves the item's shop open, so the same item can still be had for an ad.
    Press("Button_No");
    Press("Button_Ad");
    WatchAd();
    AwaitPlay();
    // Read before the missile is used, as the goal at the start of the stage is no measure for it.
    const int goal = std::stoi(TextOf("Goal/Text"));
    Press("Button_Missile");
    Do("wait 4");
    EXPECT_LT(std::stoi(TextOf("Goal/Text")), goal);
    EXPECT_EQ(TextOf("Button_Missile/Text_Amount"), "0");
    // Still the 90 for the hammer: the missile came from the ad and cost nothing.
    EXPECT_EQ(Gained("coins"), -90);
}

TEST_F(StageScreens, RetryWithoutAHeartGoesByTheRefill) {
    StartStage(150);
    SpendEveryHeart();
    // The heart from the ad sets off the retry that was asked for, so play begins without a second
    // tap on the retry button.
    Press("Button_AD");
    WatchAd();
    AwaitPlay();
    EXPECT_EQ(TopScreen(), "UI_InGamePanel");
    // The pause opens on top only if nothing of the refill or the result is left over the stage.
    Press("Button_Pause");
    EXPECT_EQ(TopScreen(), "UI_InGamePopup_Pause");
}

TEST_F(StageScreens, TheRefillOverAStageAsksForEachHeartThatIsDueAndClosesWhenTheyAreFull) {
    StartStage(100);
    SpendEveryHeart();
    Do("until UI_CommonPopup_RefillStamina 10");
    ASSERT_EQ(msPlayerInfo::Instance().Stamina, 0);

    // Nothing else on a stage asks for the hearts that time has brought.
    const int period = Tuning().StaminaRefillTime;
    // One period brings one heart. The popup shows it and stays open, as the hearts are not full
    // yet.
    Do(fmt::format("skip {}\nwait 1", period));
    EXPECT_EQ(msPlayerInfo::Instance().Stamina, 1);
    EXPECT_EQ(TextOf("UI_CommonPopup_RefillStamina/Stamina/Text"), "1");
    EXPECT_EQ(TopScreen(), "UI_CommonPopup_RefillStamina");

    // The rest of the hearts fall due together: with a maximum of five, that is four more periods
    // in one go.
    Do(fmt::format("skip {}\nwait 1", (Tuning().StaminaMax - 1) * period));
    EXPECT_EQ(msPlayerInfo::Instance().Stamina, Tuning().StaminaMax);
    Do("gone UI_CommonPopup_RefillStamina 1");
}

TEST_F(StageScreens, ARefusedRetryIsExplainedAndThePauseGoesOn) {
    StartStage(100);
    // The saved game has no heart left, though the device still counts one.
    Cloud::Current().Documents().Commit(WriteBatch().Merge(
        fmt::format("{}/items/3", protocol::UserPath(msPlayerInfo::Instance().UserId)), {{"value", 0}}));
    // The retry is judged by the saved game, so the write has to be through before the button is
    // pressed.
    _game->WaitFor("the save", [] { return Cloud::Current().Documents().IsIdle(); });
    msPlayerInfo::Instance().Stamina = 1;

    Press("Button_Pause");
    // The figure is followed from popup to popup: it stands on one at a time, the topmost, and
    // returns to the pause when the others have closed.
    EXPECT_EQ(MivoShownOn(), Names{"UI_InGamePopup_Pause"});
    Press("Button_Retry");
    EXPECT_EQ(MivoShownOn(), Names{"UI_InGamePopup_GameOver"}) << "the one beneath does not show through the dim";
    Press("UI_InGamePopup_GameOver/Button_Retry");
    Do("until UI_CommonPopup_SystemMessageBox 10");
    EXPECT_EQ(TextOf("UI_CommonPopup_SystemMessageBox/Card"), "You need a heart to try again.");
    EXPECT_EQ(MivoShownOn(), Names{"UI_CommonPopup_SystemMessageBox"});
    Press("UI_CommonPopup_SystemMessageBox/Button_OK");
    EXPECT_EQ(TopScreen(), "UI_InGamePopup_Pause");
    EXPECT_EQ(MivoShownOn(), Names{"UI_InGamePopup_Pause"});
    const float time = Stage().RemainGameTime;
    Press("Button_Continue");
    AwaitPlay();
    EXPECT_LT(Stage().RemainGameTime, time);
    // The refused retry has not harmed the play that was paused; it can still be played to its
    // end.
    ASSERT_TRUE(pilot::PlayStage(*_game));
}

TEST_F(StageScreens, ARefusedGiveUpAndAResultWithoutAnAnswerLeaveAWayOn) {
    StartStage(100);
    // With this data gone, giving up is answered by a message, and the player can go on with the
    // stage. The loss further down then has a result that cannot be saved.
    NetManager::ClearClientData(msPacketType::Packet_StartGame);
    Press("Button_Pause");
    Press("Button_Main");
    Press("UI_InGamePopup_GameOver/Button_Main");
    Press("UI_CommonPopup_SystemMessageBox/Button_OK");
    Press("Button_Continue");
    AwaitPlay();

    LoseStage();
    // The message may or may not stand before the result, and both are accepted.
    if (pilot::IsShown("Button_OK")) Press("Button_OK");
    EXPECT_EQ(TextOf("FailInfo"), "Sorry! This game could not be saved.");
    Press("UI_InGamePopup_Result/Button_Close");
    Do("until UI_MainPanel 5\nhome");
}

TEST_F(StageScreens, AResultForAStageOffTheListOpensStillWithNothingLeftFromTheLastOne) {
    StartStage(100);
    LoseStage();
    // Makes sure that the last result did show this part, as its absence below would otherwise
    // prove nothing.
    ASSERT_TRUE(pilot::IsShown("UI_InGamePopup_Result/FailStamina"));

    auto answer = std::make_shared<GameInfoPacket>();
    answer->cur_stage_key = 99999;
    // Closed and opened again with an answer for a stage that is not on the list, so what the
    // first result showed has to be cleared by the popup itself.
    UIManager::Instance().CloseWindow(E_UIType::UI_InGamePopup_Result);
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_Result, PacketPtr(answer));
    Do("wait 1");
    EXPECT_TRUE(pilot::IsShown("UI_InGamePopup_Result/Button_FailRetry"));
    EXPECT_FALSE(pilot::IsShown("UI_InGamePopup_Result/FailStamina"));
    EXPECT_FALSE(pilot::IsShown("UI_InGamePopup_Result/FailRibbon"));
    EXPECT_FALSE(pilot::IsShown("UI_InGamePopup_Result/CoverBtn"));
}

}  // namespace
}  // namespace mivo
