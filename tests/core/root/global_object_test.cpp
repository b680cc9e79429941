/*
 * Drives the global object through simulated time and checks its clocks, frame time, watch over
 * the network, handling of lost focus and duration texts. A recorder takes the place of the game's
 * connections and adds one letter per call. Calls() hands over the letters and empties them, so an
 * expectation covers what happened since the one before, in order.
 */
#include "core/root/global_object.h"

#include <fmt/ranges.h>

#include "support/engine_test.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;

/// Notes each call as a letter.
struct Recorder : RootConnections {
    void SendReconnectLog() override { calls += 'L'; }
    void RescheduleNotifications() override { calls += 'N'; }
    void PauseStage() override { calls += 'P'; }
    void OnBackKey() override { calls += 'B'; }
    void GoToTitleScene() override { calls += 'T'; }
    bool IsOnTitleScene() const override { return onTitle; }
    void ShowNetworkError(const std::string& text, Callback confirmed) override {
        // A text with another beginning leaves '?' instead of 'E', so the wrong box shows up in
        // the expected letters.
        calls += text.starts_with("Network error occurred.\n") ? 'E' : '?';
        // Kept so that a test can press the button itself, at a time of its choosing.
        confirm = confirmed;
    }
    std::string Text(std::string_view key, std::span<const std::int64_t> numbers) const override {
        // Cuts the first eight characters off the key and appends the numbers, as in
        // "LeftTime_Hour 1 0". A key with numbers must have at least eight characters, or substr
        // throws.
        return numbers.empty() ? std::string(key) : fmt::format("{} {}", key.substr(8), fmt::join(numbers, " "));
    }

    std::string calls;
    bool onTitle = false;
    Callback confirm;
};

class Root : public EngineTest {
protected:
    static Recorder& Connect() {
        mivo::Connect<RootConnections>(std::make_unique<Recorder>());
        return static_cast<Recorder&>(Connected<RootConnections>());
    }
    std::string Calls() { return std::exchange(above.calls, ""); }
    void StayFor(double seconds, bool reachable) {
        Device::Current().reachable = reachable;
        Wait(seconds);
    }
    void PressBack() {
        Device::Current().input.Post(Key::Back);
        Step();
    }

    // Must stay above root: members are initialized in this order, so the recorder is connected
    // before p_Instance is called.
    Recorder& above = Connect();
    GlobalObject& root = GlobalObject::p_Instance();
};

TEST_F(Root, ItsClocksFollowRealTimeWhateverTheTimeScaleOrTheDevicesDate) {
    // Until the server has told the time, the New York clock stands in year 1.
    EXPECT_EQ(FieldsOf(root.p_NewYorkNow()).year, 1);
    // New York is four hours behind UTC in June, so 04:00:00Z is midnight there, and ten seconds
    // later the clock reads 00:00:10. Neither the stopped time scale nor the reset device date may
    // hold it back.
    const UtcTime told = ParseIso8601("2030-06-01T04:00:00Z").value();
    root.UpdateServerTime(told);
    root.UpdateNewyorkTime(NewYorkTime(told));
    Time::SetScale(0);
    Clock::SetUtc(FromUnixSeconds(0));
    Wait(10);
    EXPECT_EQ(root.p_UtcNow(), told + 10s);
    EXPECT_EQ(FormatTime(root.p_LocalNow(), "%F %T"), "2030-06-01 00:00:10");
}

TEST_F(Root, TheFrameTimeIsStillRightAfterAMonthOfRunning) {
    // A month is 2,592,000 seconds, where neighbouring float values lie 0.25 apart. A frame time
    // taken from float totals would be lost in that rounding.
    GetEngine().Step(30 * 24 * 3600);
    Step();
    EXPECT_NEAR(root.p_delta_time(), FrameSeconds, 1e-6);
}

TEST_F(Root, FiveUnbrokenSecondsWithoutNetworkShowOneBoxThatLeadsOut) {
    // Four seconds offline, one frame online, then 4.9 seconds offline: the single good frame
    // restarts the count, so no box appears and the back key still gets through.
    StayFor(4, false);
    StayFor(FrameSeconds, true);
    StayFor(4.9, false);
    PressBack();
    EXPECT_EQ(Calls(), "B");
    Wait(20);
    PressBack();
    // Twenty more seconds bring one box and not several, and while it is open the back key is not
    // passed on.
    EXPECT_EQ(Calls(), "PE");

    // Confirming leads to the title and starts the five seconds afresh: 4.9 seconds bring no new
    // box, 0.2 more do. On the title scene, confirming quits instead.
    above.confirm();
    Wait(4.9);
    EXPECT_EQ(Calls(), "T");
    EXPECT_FALSE(Device::Current().IsQuitting());

    above.onTitle = true;
    Wait(0.2);
    above.confirm();
    EXPECT_EQ(Calls(), "PE");
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(Root, LosingFocusLogsOnceAndHoldsTheStagePaused) {
    Device::Current().SetFocus(false);
    root.OnPauseChanged(true);
    // Losing focus and being paused both pause the stage and reschedule notifications, but the log
    // is sent once.
    EXPECT_EQ(Calls(), "LPNPN");
    PressBack();
    // Without focus a frame pauses the stage again and the back key is swallowed.
    EXPECT_EQ(Calls(), "P");
    Device::Current().SetFocus(true);
    Step();
    EXPECT_EQ(Calls(), "");
}

TEST_F(Root, DurationsUseTheLargestUnitTheyReach) {
    // A negative time counts as zero, or as an empty rough text. 90120 seconds are 86400 + 3600 +
    // 120, so one day, one hour and two minutes. The rough form leaves out the minutes there, and
    // the seconds of 3599.
    for (const auto& [seconds, rough, left] : {std::tuple{-5, "", "LeftTime_Minute 0 0"},
                                               {3599, "ShopItemTime_Minute 59", "LeftTime_Minute 59 59"},
                                               {3600, "ShopItemTime_Hour 1", "LeftTime_Hour 1 0"},
                                               {90120, "ShopItemTime_Day 1 1", "LeftTime_Day 1 1 2"}}) {
        EXPECT_EQ(GlobalObject::GetConvertTime(seconds), rough);
        EXPECT_EQ(GlobalObject::GetLeftTime(seconds), left);
    }
}

}  // namespace
}  // namespace mivo
