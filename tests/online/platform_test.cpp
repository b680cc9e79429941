/*
 * Exercises purchases, ads and reminders through the platform's sandbox, whose sheets the tests
 * operate by pressing buttons. Purchases and ads start from a logged-in player, and their tests
 * restart the game to see what survives. Amounts are compared with the server's storage or the
 * player's data, so a grant that is lost or made twice shows up as a wrong number. Reminders
 * depend on the clock, which the test moves forward itself.
 */
#include "services/platform/platform.h"
#include "online/platform/notification_manager.h"
#include "online/platform/purchasing_manager.h"
#include "online_fixture.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Purchases : OnlineTest {
    Purchases() { Play(); }

    /// As the shop does it.
    void Buy(std::string_view button) {
        // The first function runs when the purchase goes through and claims the offer. The second
        // collects the reasons of those that do not.
        PurchasingManager::Instance().BuyProductID(
            "coins_500", [] { PlayerData().BuyShop(1011, {}); },
            [this](PurchaseFailure why) { failures.push_back(why); });
        Press(button);
    }
    static size_t Pending() { return Platform::Current().store->Pending().size(); }

    std::vector<PurchaseFailure> failures;
};

TEST_F(Purchases, EveryProductOfTheTableHasAPrice) {
    for (const auto* product : DataManager::Instance().GetDataInfoList<msDataInfoPurchaseInfo>()) {
        EXPECT_THAT(PurchasingManager::Instance().GetSalesAmount(product->Aos_Billing_Code), testing::StartsWith("$"));
    }
    // Only the digits before the first separator are grouped, and a price that is already grouped
    // stays as it is.
    EXPECT_EQ(RegroupPrice("1234.5,0"), "1,234.5,0");
    EXPECT_EQ(RegroupPrice("$1,234.50"), "$1,234.50");
}

TEST_F(Purchases, OneIsBoughtOneCancelledAndOnePaidLater) {
    for (const char* button : {"Button_Buy", "Button_Close", "Button_PayLater"}) {
        Buy(button);
        Wait(0.3);
    }
    EXPECT_THAT(failures, ElementsAre(PurchaseFailure::Cancelled, PurchaseFailure::Deferred));
    EXPECT_EQ(StoredAmount(PaidCoins), 500);
    // The purchase to be paid later arrives with the next start and makes 500 + 500 = 1000. The
    // second run shows that it is not granted again.
    for (int run = 0; run < 2; ++run) {
        Play();
        EXPECT_EQ(std::tuple(Player().Charge_coin, Pending()), std::tuple(1000, 0));
    }
}

TEST_F(Purchases, OneIsConfirmedOnlyOnceStoredAndGrantedOnceAcrossCrashes) {
    server.Stop();
    Buy("Button_Buy");
    Wait(3);
    // With the server down the grant cannot be stored, so the purchase must stay pending in the
    // store.
    ASSERT_EQ(Pending(), 1u);
    const Bytes unconfirmed = ReadFile(Home() / "test-purchases.json").value();
    server.Start();
    // First the grant is still in the journal. Then the store has not heard the confirmation.
    for (int run = 0; run < 2; ++run) {
        Play();
        EXPECT_EQ(std::tuple(StoredAmount(PaidCoins), Pending()), std::tuple(500, 0));
        // Putting the old file back makes the store offer the purchase again on the next start.
        // The total must stay at 500 and not become 1000.
        Home().Write("test-purchases.json", unconfirmed);
    }
}

TEST_F(Purchases, OneWhoseScreenHasGoneIsGrantedAllTheSame) {
    // Neither function grants anything, as when the shop has been closed, so the stored 500 must
    // come from elsewhere than the screen.
    PurchasingManager::Instance().BuyProductID("coins_500", [] {}, {});
    Press("Button_Buy");
    Settle();
    EXPECT_EQ(std::tuple(StoredAmount(PaidCoins), Pending()), std::tuple(500, 0));
}

struct Ads : OnlineTest {
    Ads() { Play(); }

    void Request() {
        Hub().Admob.RequestAd(Placement, [this](bool earned) {
            answers.push_back(earned);
            if (earned) PlayerData().BuyShop(5012, {});
        });
    }
    void WatchToTheEnd() {
        Request();
        Wait(5);
        // The button is pressed only after the ad has had five seconds to play.
        Press("Button_Collect");
        Wait(0.3);
    }

    static constexpr E_Ad_Type Placement = E_Ad_Type::IngameItem_Hint;
    std::vector<bool> answers;
};

TEST_F(Ads, WatchedOnesPayAndCountTowardALimitThatHoldsAcrossARestartUntilTomorrow) {
    // The limit is three. It is checked before each ad, at 0, 1 and 2 watched, and each restart in
    // between must keep the count.
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_FALSE(Hub().Admob.IsFullAdCount(Placement));
        WatchToTheEnd();
        Play();
    }
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_GE(Player().ItemsLeft(Hints), 3);
    EXPECT_TRUE(Hub().Admob.IsFullAdCount(Placement));
    EXPECT_FALSE(Hub().Admob.IsFullAdCount(E_Ad_Type::Stamina));
    // The limit lifts with the new day in the running game, without a restart.
    Clock::Advance(24 * 3600);
    EXPECT_FALSE(Hub().Admob.IsFullAdCount(Placement));

    // A year on, the day has the same number, and none of last year's ads.
    Clock::Advance(364 * 24 * 3600);
    Play();
    EXPECT_FALSE(Hub().Admob.IsFullAdCount(Placement));
    // One more ad makes the count 1. Had last year's three been kept, it would be 4 and the limit
    // reached.
    WatchToTheEnd();
    Play();
    EXPECT_FALSE(Hub().Admob.IsFullAdCount(Placement));
}

TEST_F(Ads, OneClosedEarlyOrFailingToLoadPaysNothing) {
    Request();
    Request();  // Takes the place of the first.
    // Set while the second ad is open, this makes the third request fail to load.
    Press("Toggle_FailNext");
    Press("Button_Close");
    Wait(6);
    EXPECT_THAT(Shown().boxes, ElementsAre(GameText("Text_UI_AD_Closed")));
    Request();
    Step(2);
    EXPECT_EQ(Shown().boxes.back(), GameText("Text_UI_Ad_Load_Failed"));
    Shown().confirm();
    // Three requests give two answers: the replaced one is never answered, the closed one and the
    // failed one each report false.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(Shown().waits, IsEmpty());
}

using Reminders = OnlineTest;

TEST_F(Reminders, TheHeartsNoticeComesOnceWhenTheyAreFullInAnyTimeZone) {
    constexpr int HeartsRule = 1, ThreeDaysRule = 3;
    // The time zone has to be in place before the run starts and any local time is worked out.
    setenv("TZ", "Asia/Seoul", 1);
    tzset();
    Play();
    PlayStage(1, false);
    PlayStage(1, false);
    Clock::Advance(200);
    NotificationManager::Instance().RegistNotifications();
    // The fire time is read back in local time, so 19 is the hour in Seoul.
    EXPECT_EQ(FieldsOf(LocalTime(Platform::Current().notifications.Find(ThreeDaysRule)->fireTime)),
              (DateFields{2027, 2, 3, 19}));
    // After two lost stages the notice is due at about 1200 seconds: 200 + 998 = 1198 is too
    // early, and 3 more make 1201.
    Clock::Advance(998);
    Step();
    EXPECT_THAT(Device::Current().ShownNotifications(), IsEmpty());
    Clock::Advance(3);
    Step();
    // Registering again after the delivery must not bring the same notice a second time.
    NotificationManager::Instance().RegistNotifications();
    Step();
    ASSERT_EQ(Device::Current().ShownNotifications().size(), 1u);
    EXPECT_EQ(Device::Current().ShownNotifications()[0].title, GameText("Text_Push_Hearts_Title"));

    Boot();
    EXPECT_EQ(Platform::Current().notifications.StatusOf(HeartsRule), NotificationStatus::Delivered);
    EXPECT_EQ(Platform::Current().notifications.StatusOf(ThreeDaysRule), NotificationStatus::Scheduled);
    // The first use of the manager in this run already withdraws the notice that was still
    // scheduled.
    NotificationManager::Instance();
    EXPECT_EQ(Platform::Current().notifications.StatusOf(ThreeDaysRule), NotificationStatus::Unknown);
}

}  // namespace
}  // namespace mivo
