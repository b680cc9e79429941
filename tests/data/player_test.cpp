/*
 * Runs the player's data service on the device itself, from buying and playing to restarting, and
 * checks what is kept. Requests go to the service, which changes the shared player record and
 * answers through a callback, and the fixture stores that answer for the test to read. Launch
 * stands for ending and reopening the application, so whatever survives it must have been saved.
 */
#include <gmock/gmock.h>

#include "core/root/global_object.h"
#include "core/settings/user_config.h"
#include "data/player/local_data_stream.h"
#include "data/player/player_info.h"
#include "data/player/stamina_refill.h"
#include "support/engine_test.h"
#include "support/game_data.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;

TEST(PackedDates, CountTicksFromTheYearOne) {
    // A tick is 100 nanoseconds. Packing also sets bit 62 as a mark, and unpacking accepts a
    // number without it, as the next line shows: 10,000,000 ticks more are one second.
    EXPECT_EQ(PackDate(FromUnixSeconds(0)), 621'355'968'000'000'000 + (std::int64_t{1} << 62));
    EXPECT_EQ(UnpackDate(621'355'968'010'000'000), FromUnixSeconds(1));
}

TEST(StaminaRefill, GivesAPointAPeriodAndCarriesTheRestOver) {
    const UtcTime now = FromUnixSeconds(1'800'000'000);
    const auto ago = [&](std::chrono::seconds time) { return PackDate(now - time); };
    // The gauge holds 5 and a point takes 600 seconds. After 900 seconds one point is due and 300
    // seconds carry over; after 1500 two points fill the gauge, and its date is cleared to 0.
    // Without a date, a gauge that is not full gets one point and starts counting now. A date in
    // the future changes nothing, and a very long absence stops at 5.
    const std::pair<StaminaGauge, StaminaGauge> cases[] = {
        {{1, ago(900s)}, {2, ago(300s)}}, {{3, ago(1500s)}, {5, 0}},
        {{0, 0}, {1, ago(0s)}},           {{5, 0}, {5, 0}},
        {{2, ago(599s)}, {2, ago(599s)}}, {{2, ago(-9000s)}, {2, ago(-9000s)}},
        {{0, ago(9999h)}, {5, 0}},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(RefillStamina(before, now, 5, 600s), after) << before.points;
}

class LocalPlayer : public EngineTest {
protected:
    static constexpr int Hint = 6;
    static constexpr int HintsForCoins = 2002;
    static constexpr int CoinsForMoney = 1011;
    static constexpr int EndlessHearts = 2005;

    LocalPlayer() { Launch(); }

    // Signs in last, once the clock is set and the tables are loaded. The service is replaced, so
    // it carries no started game over from the previous run.
    void Launch() {
        Restart();
        GlobalObject::p_Instance().UpdateServerTime(Clock::UtcNow());
        LoadShippedGameData();
        service = {};
        service.Login("", Keep());
    }

    msPlayerDataStream::OnResult Keep() {
        // Clears the result before the request is made, so a request that never answers cannot
        // pass with an old one. The answer itself is left as it was.
        succeeded.reset();
        return [this](const PacketPtr& p, bool success) {
            answer = p;
            succeeded = success;
        };
    }

    static msPlayerInfo& Player() { return msPlayerInfo::Instance(); }

    msPlayerDataStream_Client service;
    PacketPtr answer;
    std::optional<bool> succeeded;
};

TEST_F(LocalPlayer, KeepsWhatItEarnsAndSpendsAcrossARestart) {
    EXPECT_TRUE(service.IsFirstLogin());
    service.BuyShop(HintsForCoins, Keep());
    EXPECT_EQ(answer->ERROR, packet_error::TooFewCoins);
    service.BuyShop(-1, Keep());
    EXPECT_EQ(answer->ERROR, packet_error::WrongKey);
    service.BuyShop(CoinsForMoney, Keep());
    const std::int64_t bought = Player().Coin();
    service.BuyShop(HintsForCoins, Keep());
    EXPECT_EQ(succeeded, true);
    const std::int64_t left = Player().Coin();
    EXPECT_LT(left, bought);

    service.GameStart(1, Keep());
    // Starting costs a heart, and winning below gives it back.
    EXPECT_EQ(Player().Stamina, 4);
    service.GameResult(1, true, 0, 0, Keep());
    EXPECT_TRUE(PacketAs<GameInfoPacket>(answer)->stage_clear);
    EXPECT_EQ(Player().Stamina, 5);

    // The application ends in the middle of a game in which all three hints were used.
    service.GameStart(2, Keep());
    for (const bool expected : {true, true, true, false}) EXPECT_EQ(Player().UseInGameItem(Hint), expected);
    // Launches twice, because the sign-in itself must not change or refund anything either. The
    // heart and the hints of the broken-off game stay spent.
    for (int launches = 0; launches < 2; ++launches) {
        Launch();
        EXPECT_FALSE(service.IsFirstLogin());
        EXPECT_EQ(Player().Coin(), left);
        EXPECT_EQ(Player().Stamina, 4);
        EXPECT_THAT(Player().ListItemInfo, testing::ElementsAre(ItemInfo{Hint, 0}));
        EXPECT_TRUE(Player().HasSkin(1));
    }
    // The game was started before the restart, so its result is no longer accepted.
    service.GameResult(2, true, 0, 0, Keep());
    EXPECT_EQ(succeeded, false);

    Clock::Advance(Tuning().StaminaRefillTime);
    Launch();
    EXPECT_EQ(Player().Stamina, 5);
}

TEST_F(LocalPlayer, PlaysWithoutHeartsOnlyWhileTheyAreUnlimited) {
    // Five hearts pay for five games, and the sixth is refused.
    for (int game = 0; game < 6; ++game) service.GameStart(1, Keep());
    EXPECT_EQ(answer->ERROR, packet_error::NoStamina);

    service.BuyShop(CoinsForMoney, {});
    service.BuyShop(EndlessHearts, {});
    EXPECT_EQ(UnpackDate(Player().StaminaUnlimitedInfo.endTime), Clock::UtcNow() + 1h);
    service.GameStart(1, Keep());
    EXPECT_EQ(succeeded, true);
    // One second more than the hour that was bought. The hearts are still used up, so the game is
    // refused again.
    Clock::Advance(3601);
    service.GameStart(1, Keep());
    EXPECT_EQ(succeeded, false);
}

TEST_F(LocalPlayer, AResultEndsTheStartedGameButNotOneStartedInItsAnswer) {
    service.GameStart(1, {});
    service.GameResult(2, true, 0, 0, Keep());
    EXPECT_EQ(answer->ERROR, packet_error::WrongKey);
    service.GameResult(1, true, 0, 0, Keep());
    // The refused result for stage 2 has already ended the started game, so nothing is left to
    // finish and the callback gets no packet.
    EXPECT_EQ(answer, nullptr);

    service.GameStart(1, {});
    // The started game must be forgotten before the callback runs. If it were forgotten
    // afterwards, the game started here would be lost and the next result refused.
    service.GameResult(1, false, 0, 0, [this](const PacketPtr&, bool) { service.GameStart(1, {}); });
    service.GameResult(1, true, 0, 0, Keep());
    EXPECT_EQ(succeeded, true);
}

TEST_F(LocalPlayer, OpensABoxOnceAndIsOfferedTheLatestThatIsDue) {
    service.ReceiveLevelUpReward(3, true, Keep());
    const auto reward = PacketAs<RewardInfoPacket>(answer);
    // The new player had no free coins, so the total equals the reward.
    EXPECT_EQ(reward->list_RewardGroup.at(0)->Value, Player().Free_coin);
    EXPECT_EQ(nlohmann::json(*reward).get<RewardInfoPacket>().list_RewardGroup, reward->list_RewardGroup);
    Launch();
    service.ReceiveLevelUpReward(3, false, Keep());
    EXPECT_EQ(succeeded, false);

    // Stage 38 has no box due. At 45 and 49 the latest one is offered, not the first that is still
    // closed.
    for (const auto& [stage, box] : {std::pair(38, 0), std::pair(45, 4), std::pair(49, 5)}) {
        Player().SetLevelUpRewadInfo(stage);
        EXPECT_EQ(Player().LevelUpRewardKey, box) << stage;
    }
}

TEST_F(LocalPlayer, ANewSkinSetsTheBadgeExceptRightAfterASignIn) {
    const auto& skins = DataManager::Instance().List_SkinInfo;
    Player().ClearInfo();
    Player().Last_ClearStageKey = skins[1]->Stage_Key;
    // The first call after ClearInfo just takes note of the skins already earned and leaves the
    // badge alone. The second call, with one more stage cleared, finds a new one.
    Player().SetSkinInfo();
    EXPECT_EQ(UserConfig::Get(UserConfigKey::UI_NewSkinIcon), "");
    service.SetSkin(skins[2]->Key, Keep());
    EXPECT_EQ(succeeded, false);

    Player().Last_ClearStageKey = skins[2]->Stage_Key;
    Player().SetSkinInfo();
    EXPECT_EQ(UserConfig::Get(UserConfigKey::UI_NewSkinIcon), "1");
    service.SetSkin(skins[2]->Key, Keep());
    EXPECT_EQ(succeeded, true);
}

TEST_F(LocalPlayer, SpendsPaidCoinsFirst) {
    Player().ListItemInfo = {{1, 20}, {2, 50}, {999, 7}};
    Player().SetWealth();
    // The 30 take all 20 of item 1 and then 10 of the 50 of item 2. Item 999 is no coin and does
    // not count.
    Player().RemoveCoin(30);
    EXPECT_EQ(Player().Charge_coin, 0);
    EXPECT_EQ(Player().Free_coin, 40);
}

}  // namespace
}  // namespace mivo
