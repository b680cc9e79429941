/*
 * Sends analytics through the game's own calls and compares what the server has stored afterwards.
 * The fixture waits until the queues are idle, reads the events of the account back and turns each
 * into one line of text. The parameters that all events share are checked there and cut off, so
 * that the tests list only an event's own. A last test looks up country and language codes without
 * any server.
 */
#include "online/analytics/locale_codes.h"
#include "online/connections.h"
#include "online_fixture.h"

namespace mivo {
namespace {

using testing::ElementsAre;

// InAStage supplies the play id and combo that come back as PID="p1" and PWIN_COMBO=12.
struct Analytics : OnlineTest {
    struct InAStage : PlayStatus {
        std::string PlayUniqueId() const override { return "p1"; }
        int AccumulatedCombo() const override { return 12; }
    };

    /// Each event that the server has, as its own parameters; what all have in common is checked here.
    std::vector<std::string> Received() {
        Settle();
        std::vector<std::string> lines;
        for (const protocol::Event& event : server.Stored().LoadEvents(Account())) {
            std::string line;
            for (const auto& [name, value] : event.parameters) {
                // These two differ from run to run, so only their JSON type is written, "number".
                // All other values are written as JSON, which keeps the quotes around strings and
                // tells "1" from 1.
                line +=
                    fmt::format("{}={} ", name, name == "CDT" || name == "BASE_TS" ? value.type_name() : value.dump());
            }
            const std::string base = fmt::format(R"(APP_NM="Mivo Journey" APP_VER="{}" OS_TYPE="AOS" OS_VER="Linux" )"
                                                 R"(COUNTRY="USA" LANGUAGE="en" USER_ID="{}" TAG="{}" ULV=0 )",
                                                 MIVO_VERSION, Account(), event.name);
            constexpr std::string_view Last = " CDT=number ";
            // A prefix and a suffix are compared, so the order of the shared parameters counts as
            // well as their values.
            EXPECT_TRUE(line.starts_with(base) && line.ends_with(Last)) << line;
            lines.push_back(event.name + " " + line.substr(base.size(), line.size() - base.size() - Last.size()));
        }
        return lines;
    }
};

TEST_F(Analytics, TheSixEventsReachTheServerWithTheirParametersInOrder) {
    Play();
    Connect<PlayStatus>(std::make_unique<InAStage>());
    FireBaseAnalytics& analytics = Hub().Analytics;
    analytics.SendLoginLog(false);
    // The time of 12.9 is cut to 12, not rounded, for both RTM and the time left in PTM. The item
    // list arrives as a string that holds JSON, so the expected text is dumped once more to escape
    // its quotes.
    analytics.SendPlayEndLog(1, "WIN", 12.9f, true, {{7, 2}, {5, 1}});
    // The expected list has a single PLAYEND, so a result for stage 99,999 must not produce an
    // event.
    analytics.SendPlayEndLog(99'999, "WIN", 0, false, {});
    analytics.SendItemLog("Hint", "Hint", "6", 3, 1, "GET_BUY_ITEM", "SHOP");
    // The first two numbers are the paid and free amounts, the last two the paid and free coins
    // held.
    analytics.SendMoneyLog(0, 20, 1, 2, "GET_LEVEL_CLEAR", "x");
    analytics.SendAchievementLog("TUTORIAL", "First", "1");
    analytics.SendSaleHistoryLog("coins_500", 1011);
    const DataManager& data = DataManager::Instance();
    EXPECT_THAT(
        Received(),
        ElementsAre(
            R"(LOGIN LOGIN_TYPE="GUEST" LOGIN_STEP="INITIAL")",
            fmt::format(
                R"(PLAYEND GMOD="WORLD" PID="p1" STG=1 BUFF_STEP="0" PWIN="WIN" PWIN_COMBO=12 PTM={} RTM=12 CONTINUE="Y" ITEM={})",
                data.GetDataInfo<msDataInfoMapInfo>(1)->TimeLimit - 12,
                protocol::Value(R"({"L_ITEM":[{"L_IID":"7","L_CNT":2},{"L_IID":"5","L_CNT":1}]})").dump()),
            R"(ITEM ITEM_TYPE="Hint" ITEM_NM="Hint" ITEM_ID="6" ITEM_AMT=3 ITEM_AMT_HOLD=1 RSN="GET_BUY_ITEM" RSN_DTL="SHOP")",
            R"(MONEY MONEY_TYPE="COIN" PMONEY_AMT=0 FMONEY_AMT=20 PMONEY_AMT_HOLD=1 FMONEY_AMT_HOLD=2 RSN="GET_LEVEL_CLEAR" RSN_DTL="x")",
            R"(ACHIEVEMENT ACHIVE_TYPE="TUTORIAL" ACHIVE_NM="First" ACHIVE_ID="1" ACHIVE_RLT="SUCCESS")",
            fmt::format(
                R"(SALE_HISTORY PID="p1" SALE_ID="coins_500" BASE_TS=number PRODUCT_ID="1011" PRODUCT_NAME="{}" )"
                R"(SALES_CURRENCY="USD" SALES_AMT="0.99" SALES_CNT=1)",
                data.GetDataInfo<msDataInfoShopInfo>(1011)->Name)));
}

TEST_F(Analytics, PurchasesReportWhatWasHeldBeforeThem) {
    using testing::EndsWith;
    // The rows must be set before Play, because Boot hands them to the loader of the game data.
    moreRows = {TestSheet("RewardInfo", R"([{"key":9001,"RewardGroup":9001,"Log_RSN":"GET_BUY_ITEM"}])"),
                TestSheet("RewardGroupInfo", R"([{"key":90011,"RewardGroup":9001,"E_RewardGiveType":"All",
                                                  "E_RewardType":"Item","RewardKey":6,"Value":3}])"),
                TestSheet("ShopInfo", R"([{"key":9001,"E_Cash_Type":"Coin","SalesValue":550,"RewardKey":9001},
                                          {"key":9002,"E_Cash_Type":"Ad","RewardKey":9001,"Ad_key":77}])")};
    Play();
    Put(Item(FreeCoins), {{"value", 200}});
    // Offer 1011 adds 500 paid coins to the 200 free ones. Offer 9001 costs 550, which takes the
    // 500 paid coins first and then 50 free ones, and logs both amounts as they were before. Its 3
    // hints are logged with 0 held, those of 9002 with 3 held. The ad offer shares the reward of
    // 9001 but is logged with its own reason and its ad key, 77.
    for (const int offer : {1011, 9001, 9002}) Ask(&msPlayerDataStream::BuyShop, offer);
    EXPECT_THAT(
        Received(),
        ElementsAre(
            EndsWith(R"(AMT=500 FMONEY_AMT=0 PMONEY_AMT_HOLD=0 FMONEY_AMT_HOLD=200 RSN="GET_PURCHASE" RSN_DTL="1011")"),
            EndsWith(
                R"(AMT=-500 FMONEY_AMT=-50 PMONEY_AMT_HOLD=500 FMONEY_AMT_HOLD=200 RSN="USE_BUY_ITEM" RSN_DTL="9001")"),
            EndsWith(R"(ITEM_AMT=3 ITEM_AMT_HOLD=0 RSN="GET_BUY_ITEM" RSN_DTL="SHOP")"),
            EndsWith(R"(ITEM_AMT=3 ITEM_AMT_HOLD=3 RSN="GET_ADVERTISEMENT" RSN_DTL="77")")));
}

TEST_F(Analytics, TheHeartTimerLogsOnceForItsLastStart) {
    Play();
    Hub().SendStaminaLog(2);
    Wait(1.5);
    // The second start replaces the first: the log due at 2 seconds moves to 3.5. Nothing has
    // arrived at 3 seconds, and by 6 there is exactly one event.
    Hub().SendStaminaLog(2);
    Wait(1.5);
    EXPECT_THAT(Received(), testing::IsEmpty());
    Wait(3);
    EXPECT_THAT(Received(),
                ElementsAre(testing::EndsWith(R"(ITEM_AMT=1 ITEM_AMT_HOLD=5 RSN="GET_REGEN" RSN_DTL="GET_REGEN")")));
}

TEST(LocaleCodes, AreLookedUpByWholeName) {
    EXPECT_EQ(ThreeLetterCountry("XK"), "XKX");
    EXPECT_EQ(ThreeLetterCountry(""), std::nullopt);
    EXPECT_EQ(LanguageTag("Norwegian"), "nn-no");
    // A name that is not listed gives no value rather than a near match.
    EXPECT_EQ(LanguageTag("ChineseSimplified"), std::nullopt);
}

}  // namespace
}  // namespace mivo
