// The timed event, the daily calendar and the gift box, by touch and against the real server.
#include <gmock/gmock.h>

#include "data/player/player_info.h"
#include "menu/event/event_rules.h"
#include "online/fire_base_manager.h"
#include "pilot/way_home.h"
#include "support/journey_test.h"

namespace mivo {
namespace {

using pilot::IsShown;

constexpr int Hint = 6;

class Rewards : public JourneyTest {
protected:
    /// Stores what a game would have, and restarts, so that the home page's arrival finds it.
    void ArriveWith(const std::string& key, int value) {
        // The write needs a running game, and the wait gives it time to arrive before Start begins
        // the next one, which is to find the value.
        FireBaseManager::Instance().FireStore._QueryUpdateUser(key, value, {});
        Do("wait 0.5");
        Start();
    }

    void ArriveAfterStage(int stage) {
        Start();
        Do("home");
        ArriveWith("lastClearStageKey", stage);
    }

    // The clock moves while the game is stopped, so the next start meets the whole absence as one
    // jump.
    void ComeBackAfter(std::chrono::minutes absence) {
        Stop();
        *options.now += absence;
        Start();
    }

    static msPlayerInfo& Player() { return msPlayerInfo::Instance(); }
    std::string Gauge() { return Do("text UI_Event/Text_Gauge")["text"]; }
};

TEST_F(Rewards, TheEventStartsPaysTwoStepsInOneChargeAndResetsAfterItsDeadline) {
    ArriveAfterStage(7);
    Do("home");
    EXPECT_FALSE(IsShown("UI_Event"));
    ArriveWith("lastClearStageKey", 8);
    Do("until UI_MainPopup_RemainTimeEventPopup\n wait 1");
    EXPECT_FALSE(pilot::IsHomeUsable());
    Do("home");
    EXPECT_EQ(Gauge(), "0/60");

    ArriveWith("remainTime", 25);
    Do("home");
    EXPECT_EQ(Gauge(), "25/60");

    const std::int64_t coins = Player().Coin();
    // The 25 points already charged and these 175 make 200. The first step takes 60 and the second
    // 120, which leaves the 20 of 180 seen below. The steps pay 50 coins and one hint, in two
    // rewards shown one after the other.
    ArriveWith("remainTime", 175);
    EXPECT_EQ(Do("until Text_Get\n wait 1\n text Rewards/Text_Amount")["text"], "x50");
    Do("tap 360 900\n gone Text_Get\n until Text_Get\n wait 1");
    // The back key, pressed while the reward flies, must not collect it again.
    Do("tap 360 900\n back\n home");
    EXPECT_EQ(Do("text Top/Coin")["text"], std::to_string(coins + 50));
    // A fresh start shows that the rewards and the progress were stored, not just displayed.
    Start();
    Do("home");
    EXPECT_EQ(Gauge(), "20/180");
    EXPECT_EQ(std::tuple(Player().Coin(), Player().ItemsLeft(Hint), Player().RemainTime), std::tuple(coins + 50, 1, 0));

    // The deadline passes while the player looks on.
    ComeBackAfter(std::chrono::minutes(24 * 60 - 2));
    Do("home");
    EXPECT_EQ(Gauge(), "20/180");
    // About two minutes of the event's 24 hours are left after the absence, so 130 seconds are
    // enough to see it end and start again.
    Do("until UI_MainPopup_RemainTimeEventPopup 130\n home");
    EXPECT_EQ(Gauge(), "0/60");
}

TEST_F(Rewards, PointsThatMissTheDeadlineAreDropped) {
    ArriveAfterStage(8);
    Do("home");
    // 70 points would pass the first goal of 60, but the game is stopped before the home page is
    // used, and the 25 hours away outlast the event. The points must go without a reward or a
    // start in the new event.
    ArriveWith("remainTime", 70);
    ComeBackAfter(std::chrono::hours(25));
    Do("home");
    EXPECT_EQ(Gauge(), "0/60");
    EXPECT_EQ(Player().RemainTime, 0);
    EXPECT_GT(SecondsLeft(*RowOf(EventProgress())), 23 * 3600);
}

TEST_F(Rewards, TheEventsClockGoesOnWhileTheDeviceSleeps) {
    ArriveAfterStage(8);
    Do("home");
    ArriveWith("remainTime", 25);
    Do("home");
    ASSERT_EQ(Gauge(), "25/60");
    // The event has just begun with 24 hours, and the text drops the seconds, so it reads 23h 59m
    // during the first minute.
    EXPECT_EQ(Do("text UI_Event/Text_LeftTime")["text"], "23h 59m");

    // Frames count at most a third of a second each, so asleep the game counts almost nothing.
    Do("tap UI_Event/Button_EventPopup\n until UI_MainPopup_RemainTimeEventPopup\n wait 1");
    // 7200 seconds are two hours, which takes the text from 23h 59m to 21h 59m. The open popup and
    // the home page are checked in turn, since each shows its own text.
    Do("skip 7200\n wait 2");
    EXPECT_EQ(Do("text UI_MainPopup_RemainTimeEventPopup/Text_LeftTime")["text"], "21h 59m");
    Do("back\n gone UI_MainPopup_RemainTimeEventPopup\n wait 1");
    EXPECT_EQ(Do("text UI_Event/Text_LeftTime")["text"], "21h 59m");

    // The deadline passes in its sleep: the event starts again as soon as it wakes.
    Do("home\n skip 86400\n wait 3\n home");
    EXPECT_EQ(Gauge(), "0/60");
    EXPECT_GT(SecondsLeft(*RowOf(EventProgress())), 23 * 3600);
}

TEST_F(Rewards, AChargeThatEndsOnTheLastGoalLeadsIntoTheNextSeries) {
    ArriveAfterStage(8);
    Do("home");
    // Puts the progress at group 1, step 5, with 350 points. The 10 that follow end exactly on the
    // goal, so the next group begins at 0 with nothing carried over.
    FireBaseManager::Instance().FireStore.UpdateRemainTimeEvent(false, {1, 5, 350}, {});
    ArriveWith("remainTime", 10);
    Do("home");
    const RemainTimeEventInfo& progress = EventProgress();
    EXPECT_EQ(std::tuple(progress.group, progress.step, progress.cumulativeTime), std::tuple(2, 1, 0));
    EXPECT_EQ(std::tuple(Player().ItemsLeft(5), Player().ItemsLeft(Hint), Player().RemainTime), std::tuple(1, 1, 0));
}

TEST_F(Rewards, SevenDaysFillTheCalendarAndTheEighthStartsTheNext) {
    ArriveAfterStage(4);
    for (int login = 0; login < 8; ++login) {
        const int today = login % 7 + 1;
        Do("until UI_MainPopup_CumulativeLogin\n wait 0.5");
        // The popup opens with today's mark still missing and sets it during the two seconds that
        // follow. On the eighth login today is 1 again, so the marks of days 2 to 7 must be gone.
        EXPECT_FALSE(IsShown(fmt::format("Day{}/Check", today)));
        Do("wait 2");
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(IsShown(fmt::format("Day{}/Check", day)), day <= today) << "day " << day << " of " << today;
        }
        Do("tap Button_OK\n home");
        ComeBackAfter(std::chrono::hours(login < 7 ? 24 : 1));
    }
    Do("home");
    // The last 50 is day 1 paid a second time, on the eighth login. The return one hour later
    // falls on the same day and adds nothing.
    EXPECT_EQ(std::tuple(Player().Coin(), Player().ItemsLeft(Hint)), std::tuple(50 + 100 + 300 + 50, 3));
}

TEST_F(Rewards, ABoxOpensPlainOrDoubledAndOnlyOnce) {
    ArriveAfterStage(10);
    Do("home");
    const std::int64_t coins = Player().Coin();
    // An ad that is left early earns nothing, and the choice comes back.
    Do("tap LevelRewardBox/Box\n wait 1\n tap Button_Ad\n until Sandbox_Ad\n wait 1\n tap Sandbox_Ad/Button_Close");
    Do("wait 1\n back\n wait 1\n tap Button_Receive\n until RewardContent/Text_Amount");
    EXPECT_FALSE(IsShown("Image_GetX2"));
    Do("back\n until UI_MainPanel_CoinSpin 1\n wait 3");
    EXPECT_EQ(Player().Coin(), coins + 100);
    EXPECT_FALSE(IsShown("LevelRewardBox/Box"));

    // Stage 20 brings another box. This time the ad is watched until it can be collected, which
    // doubles the reward to 200; with the 100 from the first box that makes 300.
    ArriveWith("lastClearStageKey", 20);
    Do("home\n tap LevelRewardBox/Box\n wait 1\n tap Button_Ad\n until Button_Collect\n wait 1\n tap Button_Collect");
    Do("until UI_MainPopup_LevelUpReward/Button_OK\n wait 1");
    EXPECT_TRUE(IsShown("Image_GetX2"));
    EXPECT_EQ(Do("text RewardContent/Text_Amount")["text"], "x200");
    Do("tap Button_OK\n wait 3");
    Start();
    Do("home");
    EXPECT_EQ(Player().Coin(), coins + 300);
    EXPECT_FALSE(IsShown("LevelRewardBox/Box"));
}

TEST_F(Rewards, TheTagUnderABoxThatCanBeOpenedOpensIt) {
    ArriveAfterStage(10);
    Do("home\n tap LevelRewardBox/Box/Tag\n until UI_MainPopup_LevelUpReward 2");
}

}  // namespace
}  // namespace mivo
