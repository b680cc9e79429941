/*
 * Checks the texts, counters and flying coins that UIUtil makes. The fixture places a page with a
 * counter text on the base canvas, and Watch steps through frames while it collects the texts, so
 * a test can compare the order of what was shown without knowing the frame of each change.
 */
#include <gmock/gmock.h>

#include "core/resources/pools/object_pool_manager.h"
#include "engine/widgets/canvas.h"
#include "support/screens_test.h"
#include "ui/util/ui_motion.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;

// Under an hour the text has minutes and seconds, from an hour on hours and minutes. Hours run
// past 24 without turning into days, and a negative span reads as zero.
TEST(UIUtil, WritesSpansOfTime) {
    EXPECT_EQ(UIUtil::ConvertTimeSpanToString(59min + 59s), "59:59");
    EXPECT_EQ(UIUtil::ConvertTimeSpanToString(5min + 7s, true), "5m 07s");
    EXPECT_EQ(UIUtil::ConvertTimeSpanToString(1h), "1h 00m");
    EXPECT_EQ(UIUtil::ConvertTimeSpanToString(25h + 3min), "25h 03m");
    EXPECT_EQ(UIUtil::ConvertTimeSpanToString(-3s), "00:00");
}

class Motions : public ScreensTest {
protected:
    /// The different things that the counter shows over so many seconds.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> shown;
        for (double left = seconds; left > 0; left -= FrameSeconds, Step()) {
            // A text is compared with the last one alone, so one that came back later would be
            // listed twice.
            if (shown.empty() || shown.back() != counter.GetText()) shown.push_back(counter.GetText());
        }
        return shown;
    }
    static int CoinsOut() {
        return BR_ObjectPool::ObjectPoolManager::Instance().GetActiveCount("UI_MainPanel_CoinSpin");
    }

    // The page must stay declared before the counter, which is created as its child.
    SceneObject& page = SceneObject::Create("Page", &Screens().GetCanvas(E_Canvas_SortOrder::BaseUI)->Object());
    Text& counter = SceneObject::Create("Counter", &page).AddComponent<Text>();
    int completions = 0;
    const Callback complete = [this] { ++completions; };
};

TEST_F(Motions, FlyingCoinsRaiseTheCounterToTheTotal) {
    UIUtil::StartCoinEffect(&counter, page, &counter, &counter, false, 1010, 25, complete);
    // The total of 1010 already contains the 25, so counting starts from 985 and rises in ten
    // steps of 2.5 with the fraction cut off: 987.5 shows as 987, then 990, then 992. The empty
    // text is what the counter held before the first step.
    EXPECT_THAT(Watch(3), testing::ElementsAre("", "987", "990", "992", "995", "997", "1,000", "1,002", "1,005",
                                               "1,007", "1,010"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CoinsOut(), 0);

    UIUtil::StartCoinEffect(&counter, page, &counter, &counter, false, 1010, 3);
    Wait(0.5);
    EXPECT_EQ(CoinsOut(), 3);
    // Hiding the page in mid-flight must give the three coins back by the next frame.
    page.SetActive(false);
    Step();
    EXPECT_EQ(CoinsOut(), 0);
}

TEST_F(Motions, CoinsAreCountedWhenThePoolHasNoneToFly) {
    // Takes coins until the call yields none, so that the effect below finds the pool used up.
    while (ResourceManager::Instance().LoadPrefabWithInstantiatePool("UI_MainPanel_CoinSpin", &page, 1, 1, 15)) {
    }
    UIUtil::StartCoinEffect(&counter, page, &counter, &counter, true, 100, 2, complete);
    // With the flag set to true the 2 is added on top of the 100, unlike the total in the test
    // above.
    EXPECT_EQ(Watch(2).back(), "102");
    EXPECT_EQ(completions, 1);
}

TEST_F(Motions, ACountUpEndsOnItsValue) {
    UIUtil::ClimbUpInt(&counter, &counter, "+", 30, 0.5f, 0, 3, complete);
    EXPECT_THAT(Watch(1.5), testing::ElementsAre("+0", "+1", "+2", "+3"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Motions, AMissingTemplateIsLeftOutAndTheCompletionStillRuns) {
    EXPECT_FALSE(UIUtil::ElasticInstantiate("Nothing", page, 0, 1, 1));
    // There is nothing to spawn under this name, yet the caller's completion must run, or whoever
    // waits for it would wait forever.
    UIUtil::SpawnAndGo(&counter, "Nothing", page, {0, 0}, complete, {}, 2);
    Wait(1.5);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace mivo
