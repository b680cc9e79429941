/*
 * Plays a player's requests against the store and compares three things: the answer, the state in
 * Player(), and the documents that the server holds. Ask sends a request and yields its answer,
 * Put changes a stored document from outside, and Stored reads one back. A second Play() in a test
 * loads the player anew, so what is expected after it has to come from the store and not from
 * memory. Settle lets calls made without Ask finish before anything is compared. Time moves by
 * Clock alone, which is why times are expected to the minute.
 */
#include "core/messages/game_messanger.h"
#include "core/settings/game_config.h"
#include "online_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::IsEmpty;
using Stream = msPlayerDataStream;

// The constructor plays first, so a test body begins with a loaded player. The destructor adds one
// expectation to each test: no wait may still be shown once its requests are done.
struct PlayerStore : OnlineTest {
    PlayerStore() { Play(); }
    ~PlayerStore() override { EXPECT_THAT(Shown().waits, IsEmpty()); }

    // The amounts are a list and not a map, so one key may stand in it twice, and both entries
    // must count.
    void Grant(const std::vector<std::pair<int, int>>& amounts) {
        FireBaseFireStore_Proccess::ItemAmounts rows;
        for (const auto& [key, amount] : amounts) rows.emplace_back(DataManager::Instance().GetItemInfo(key), amount);
        Hub().FireStore.ReceiveReward(rows, [](bool stored) { EXPECT_TRUE(stored); });
        Settle();
    }
    /// In whole minutes from now.
    std::optional<int> StoredMinutes(const char* key) {
        // Rounding to whole minutes hides the odd seconds. A field without a time gives an empty
        // optional, which is distinct from 0, the present minute.
        const auto time = AsTime(Stored(User())[key]);
        return time ? std::optional<int>(std::chrono::round<std::chrono::minutes>(*time - Now()).count())
                    : std::nullopt;
    }
};

TEST_F(PlayerStore, AClearIsStoredWithItsCoinsHeartAndRankingRow) {
    ASSERT_TRUE(Ask(&Stream::GameStart, 9).success);
    EXPECT_EQ(Player().Stamina, 4);
    // The first heart spent from a full five starts the refill period at that moment.
    EXPECT_EQ(StoredMinutes("stamina_refillTime"), 0);
    // Stage 9 is cleared with 7 left on the clock and 45 coins, which return below as RemainTime
    // and Free_coin. The next stage is 10.
    const auto result = PacketAs<GameInfoPacket>(Ask(&Stream::GameResult, 9, true, 7, 45).packet);
    EXPECT_EQ(std::tuple(result->ERROR, result->next_stage_key, result->levelup_reward_key),
              std::tuple(0, 10, DataManager::Instance().Dic_LevelUpRewardInfo.at(9)->Key));

    Play();
    // The clear gives back the heart that the start took, 5 - 1 + 1 = 5, and with the hearts full
    // the refill start is 0 again.
    EXPECT_EQ(std::tuple(Player().Last_ClearStageKey, Player().Free_coin, Player().Stamina, Player().RemainTime,
                         Player().StartRefillStaminaTime),
              std::tuple(9, 45, 5, 7, 0));
    const FieldMap coins = Stored(Item(FreeCoins));
    // The size is compared too, so a field added to the coin document fails here.
    EXPECT_TRUE(coins.size() == 3 && AsTime(coins["lastAddTime"]) && AsTime(coins["lastUseTime"])) << coins;
    const std::string uid = std::to_string(Player().Uid);
    EXPECT_EQ(Stored(RankingPath(uid)), FieldMap({{"uid", uid},
                                                  {"lastClearStageKey", 9},
                                                  {"userNickName", "GUEST-" + uid},
                                                  {"clearDate", "20270131120000"},
                                                  {"profilePhoto", Player().Select_ProfilePhoto}}));

    // Clearing the earlier stage 3 must lower neither the player's last clear nor the ranking row
    // from 9, while the new nickname must reach the row.
    PlayStage(3, true);
    Ask(&Stream::ChangeProfile, "Ada", "photo");
    FireBaseFireStore_Proccess::RankingInfos ranking;
    Hub().FireStore.GetRankingInfos([&](bool, const auto& rows) { ranking = rows; });
    Settle();
    EXPECT_EQ(Player().Last_ClearStageKey, 9);
    EXPECT_EQ(
        std::tuple(ranking.at(0).first, ranking.at(0).second.lastClearStageKey, ranking.at(0).second.userNickName),
        std::tuple(uid, 9, "Ada"));
}

TEST_F(PlayerStore, TheStreakRisesToItsTopAndEndsWithALossOrAnUnreportedGame) {
    const int open = Tuning().VirorHelpOpenStageKey;
    // Each row is a game and the streak after it, carried on from the row before. A stage below
    // the opening one neither raises the streak nor ends it, three is the top, and a loss at the
    // opening stage brings it to 0.
    const std::tuple<int, bool, int> games[] = {{open - 1, true, 0}, {open, true, 1}, {open - 1, false, 1},
                                                {open, true, 2},     {open, true, 3}, {open, true, 3},
                                                {open, false, 0},    {open, true, 1}};
    for (const auto& [stage, cleared, streak] : games) {
        PlayStage(stage, cleared);
        EXPECT_EQ(Player().VirorHelp_Step, streak);
    }
    // With no game left open, loading anew keeps the streak.
    Play();
    EXPECT_EQ(Player().VirorHelp_Step, 1);
    Grant({{Hints, 2}});
    // This game is started and gets no result. The next Play() counts it as lost, so the streak
    // falls to 0, and the hint used in it is taken from the store, 2 - 1 = 1.
    Ask(&Stream::GameStart, open);
    Player().UseInGameItem(Hints);
    Play();
    EXPECT_EQ(std::tuple(Player().VirorHelp_Step, StoredAmount(Hints)), std::tuple(0, 1));
}

TEST_F(PlayerStore, RefusedRequestsAnswerTheirErrors) {
    // With no game started, the result gets no packet at all, whereas a result for another stage
    // than the started one gets a packet with error 1.
    EXPECT_EQ(Ask(&Stream::GameResult, 1, true, 0, 0).packet, nullptr);
    Ask(&Stream::GameStart, 1);
    EXPECT_EQ(Ask(&Stream::GameResult, 2, true, 0, 0).Error(), 1);
    EXPECT_EQ(Ask(&Stream::BuyShop, 99).Error(), 1);
    // Ends the game on stage 1, so that the next start can be refused for its lack of hearts
    // alone.
    PlayStage(1, false);
    Put(Item(Hearts), {{"value", 0}});
    EXPECT_EQ(Ask(&Stream::GameStart, 1).Error(), 100);
    EXPECT_EQ(GameConfig::Get<bool>("Rurivu_Help_Reset"), false);
}

TEST_F(PlayerStore, WritesThatTheServerRefusesAnswerFailureAndAreTakenBack) {
    // The start has to be stored before writes are refused. Otherwise the result below would fail
    // for want of a game and not for its write.
    Ask(&Stream::GameStart, 1);
    RefuseUserWrites();
    EXPECT_FALSE(Ask(&Stream::GameResult, 1, true, 0, 0).success);
    EXPECT_FALSE(Ask(&Stream::SetSkin, 2).success);
    EXPECT_FALSE(Ask(&Stream::ChangeProfile, "Ada", "photo").success);
    EXPECT_EQ(Ask(&Stream::UpdateCumulativeLogin).Error(), 100);
    // The reward of shop row 2005 is handed over directly, without buying it, so the refused write
    // is that of the reward itself.
    const int endlessHearts = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(2005)->RewardKey;
    EXPECT_FALSE(Ask(&Stream::ReceiveReward, endlessHearts, msReward_Reason::Packet_BuyShop, PacketPtr()).success);
    // These are the values from before the requests: no stage cleared, skin 1 and no unlimited
    // time.
    EXPECT_EQ(std::tuple(Player().Last_ClearStageKey, Player().SelectedSkinKey, Player().StaminaUnlimitedInfo.endTime),
              std::tuple(0, 1, 0));
}

TEST_F(PlayerStore, PaidCoinsAreSpentFirstAndOneTooFewIsRefused) {
    const int price = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(2002)->SalesValue;
    // 10 paid and price - 11 free coins make price - 1, one too few.
    Grant({{PaidCoins, 10}, {FreeCoins, price - 11}});
    EXPECT_EQ(Ask(&Stream::BuyShop, 2002).Error(), 2);
    // The two threes bring the sum to price + 5. The purchase takes the 10 paid coins first and
    // price - 10 free ones, which leaves 0 and 5. Had just one of the threes counted, 2 would be
    // left.
    Grant({{FreeCoins, 3}, {FreeCoins, 3}});
    EXPECT_TRUE(Ask(&Stream::BuyShop, 2002).success);
    Play();
    EXPECT_EQ(std::tuple(Player().Charge_coin, Player().Free_coin), std::tuple(0, 5));
    EXPECT_GT(Player().ItemsLeft(Hints), 0);

    // Using more hints than the player holds stops at 0 and does not go negative.
    Hub().FireStore.UseInGameItems({{Hints, 1000}}, {});
    Settle();
    EXPECT_EQ(StoredAmount(Hints), 0);
}

TEST_F(PlayerStore, HeartsRefillByTheirRule) {
    constexpr std::optional<int> None;
    // Hearts and the period's start in minutes from now, before and after; a heart takes ten minutes.
    const std::tuple<int, std::optional<int>, int, std::optional<int>> cases[] = {
        {0, None, 1, 0}, {3, None, 3, 0}, {5, None, 5, None}, {5, -3, 5, None},
        {2, -9, 2, -9},  {2, -25, 4, -5}, {2, -30, 5, None},  {0, -9000, 5, None},
    };
    // A period of 25 minutes holds two whole tens, so 2 hearts become 4 and the start moves on to
    // 5 minutes ago. At 30 minutes the third heart fills the store and the start is cleared. An
    // empty store without a start gets one heart at once, while 3 hearts without a start merely
    // begin a period.
    for (const auto& [hearts, start, heartsAfter, startAfter] : cases) {
        Put(Item(Hearts), {{"value", hearts}});
        Put(User(), {{"stamina_refillTime", start ? TimeValue(Now() + *start * 1min) : Value()}});
        // Twice at once, as two screens that both count down would.
        PlayerData().UpdateStamina({});
        // Both calls are under way before Settle, yet the elapsed periods may be paid out once: 2
        // hearts from 25 minutes ago must give 4, not the full 5.
        PlayerData().UpdateStamina({});
        Settle();
        EXPECT_EQ(std::tuple(StoredAmount(Hearts), StoredMinutes("stamina_refillTime")),
                  std::tuple(heartsAfter, startAfter))
            << hearts << " from " << start.value_or(99);
    }
}

TEST_F(PlayerStore, HeartsComeBackAsTheClockMovesButNotFromAFailedRead) {
    for (int game = 0; game < 3; ++game) PlayStage(1, false);
    // One second more than the ten minutes of a heart, so a heart is due when the server stops
    // answering. The failed read must leave the 2 hearts as they are.
    Clock::Advance(601);
    server.Stop();
    PlayerData().UpdateStamina({});
    Settle();
    EXPECT_EQ(Player().Stamina, 2);
    server.Start();
    // The refill is not awaited before the game starts. Both must count in the end: 2 + 1 - 1 = 2.
    PlayerData().UpdateStamina({});
    Ask(&Stream::GameStart, 1);
    Settle();
    EXPECT_EQ(StoredAmount(Hearts), 2);
}

TEST_F(PlayerStore, UnlimitedTimeAddsUpAndAfterItsEndCountsFromNow) {
    // 99 stands for a time that is not stored.
    const auto window = [this] {
        return std::pair(StoredMinutes("unltd_stamina_startTime").value_or(99),
                         StoredMinutes("unltd_stamina_endTime").value_or(99));
    };
    // Amounts are in seconds. The two grants make 20 minutes, and the hour added 10 minutes later
    // lengthens the same window to 80, so it runs from -10 to 70.
    Grant({{Unlimited, 600}, {Unlimited, 600}});
    Clock::Advance(600);
    Grant({{Unlimited, 3600}});
    EXPECT_EQ(window(), std::pair(-10, 70));
    // A lost game inside the window costs no heart.
    PlayStage(1, false);
    EXPECT_EQ(Player().Stamina, 5);

    // Three hours lie past the end, so the new 10 minutes count from now and not from the old end.
    Clock::Advance(3 * 3600);
    Grant({{Unlimited, 600}});
    EXPECT_EQ(window(), std::pair(0, 10));
    // One second past the end, a loss costs a heart again and both times are gone from the
    // document. The item's own amount stays 0, as the time is kept in the window.
    Clock::Advance(601);
    PlayStage(1, false);
    EXPECT_EQ(std::tuple(Player().Stamina, window(), StoredAmount(Unlimited)), std::tuple(4, std::pair(99, 99), 0));
}

TEST_F(PlayerStore, ALevelUpBoxOpensOnce) {
    PlayStage(10, true);
    const int box = Player().LevelUpRewardKey;
    const Result opened = Ask(&Stream::ReceiveLevelUpReward, box, false);
    EXPECT_FALSE(PacketAs<RewardInfoPacket>(opened.packet)->list_RewardGroup.empty());
    EXPECT_TRUE(AsTime(Stored(User(fmt::format("/newLevelupRewards/{}", box)))["receiveTime"]));
    // Taken after the first opening, so the comparison shows that the refused second one adds
    // nothing.
    const std::vector<ItemInfo> held = Player().ListItemInfo;
    EXPECT_EQ(Ask(&Stream::ReceiveLevelUpReward, box, true).Error(), 102);
    EXPECT_EQ(Player().ListItemInfo, held);
    EXPECT_EQ(Player().LevelUpRewardKey, 0);
}

TEST_F(PlayerStore, TheDailyLoginTurnsAtNewYorkMidnightWhateverTheSeason) {
    const std::pair<const char*, int> visits[] = {
        {"2027-03-13T14:00:00Z", 1}, {"2027-03-14T04:59:00Z", 1}, {"2027-03-14T05:01:00Z", 2},  // Midnight at 05:00,
        {"2027-03-15T03:59:00Z", 2}, {"2027-03-15T04:01:00Z", 3},                               // and then at 04:00.
        {"2027-02-20T12:00:00Z", 3}, {"2028-01-01T12:00:00Z", 4}};
    // The visits run in order on one player. Going back to February gives no step, and the long
    // gap up to 2028 gives one step and does not start over. A reward comes exactly when the step
    // has changed.
    for (const auto& [moment, step] : visits) {
        const int before = Player().CumulativeLogin.step;
        Clock::SetUtc(*ParseIso8601(moment));
        Play();
        const auto answer = PacketAs<CumulativeLoginPacket>(Ask(&Stream::UpdateCumulativeLogin).packet);
        EXPECT_EQ(std::tuple(Player().CumulativeLogin.step, answer->reward_key != 0), std::tuple(step, step != before))
            << moment;
    }
    const int group = Player().CumulativeLogin.group;
    // Seven is the last step. With no receive time the next login is due at once, and it goes to
    // step 1 of the group that the tuning table names as the successor.
    Put(User(), {{"cumulativeLogin", {{"step", 7}, {"receiveTime", nullptr}}}});
    Ask(&Stream::UpdateCumulativeLogin);
    EXPECT_EQ(std::tuple(Player().CumulativeLogin.group, Player().CumulativeLogin.step),
              std::tuple(Tuning().Dic_Cumulative_Login_Event.at(group), 1));
}

TEST_F(PlayerStore, TheUserDocumentTellsOfGoodsOnlyWhenTheHeartTimesMoveAndNamesProvidersExactly) {
    struct Counter : Tracked {
        void Hear(const MessageSendInfo_Basic&) { ++heard; }
        int heard = 0;
    } goods;
    GameMessanger::Instance()
        .TryGetBinder(E_MessageBindType::UI)
        ->MessageBind(E_SyncMessage::UI_UpdateGoods, &goods, &Counter::Hear);
    // What changes, what the player state then says of the provider, and whether the goods were told of.
    const std::tuple<FieldMap, E_LOGIN_TYPE, int> deliveries[] = {
        {{{"selectSkinKey", 2}}, E_LOGIN_TYPE::GUEST, 0},
        {{{"stamina_refillTime", TimeValue(Now())}}, E_LOGIN_TYPE::GUEST, 1},
        {{{"stamina_refillTime", TimeValue(Now())}}, E_LOGIN_TYPE::GUEST, 0},
        {{{"logintype", "google"}}, E_LOGIN_TYPE::GUEST, 0},
        {{{"logintype", "GooglePlayGames"}}, E_LOGIN_TYPE::GUEST, 0},
        {{{"logintype", "Google"}}, E_LOGIN_TYPE::GooglePlayGames, 0},
        {{{"logintype", "FaceBook"}, {"unltd_stamina_endTime", TimeValue(Now() + 1h)}}, E_LOGIN_TYPE::Facebook, 1},
        {{{"stamina_refillTime", nullptr}}, E_LOGIN_TYPE::Facebook, 1},
    };
    // The rows build on one another: the third repeats the time of the second and so tells
    // nothing, and the last keeps the provider set before it. Two fields changed in one delivery
    // are told of once.
    for (const auto& [change, provider, told] : deliveries) {
        goods.heard = 0;
        Put(User(), change);
        EXPECT_EQ(std::tuple(Player().LoginType, goods.heard), std::tuple(provider, told)) << change;
    }
    // The skin came through as well, though its delivery told nobody of goods.
    EXPECT_EQ(Player().SelectedSkinKey, 2);
}

TEST_F(PlayerStore, TheEventsClockStartsAnewOnlyWithANewStep) {
    Hub().FireStore.UpdateRemainTimeEvent(true, {1, 1, 0}, {});
    const PackedDate start = Player().StartRemainTimeEventTime;
    // The hour is New York's: 7 there is 12 in UTC in winter.
    EXPECT_EQ(FieldsOf(UtcWallTime(UnpackDate(start))).hour, 7);
    Clock::Advance(100);
    // The flag is false and the step unchanged, so 100 seconds later the cumulative time becomes
    // 40 while the start stays.
    Hub().FireStore.UpdateRemainTimeEvent(false, {1, 1, 40}, {});
    Play();
    EXPECT_EQ(std::tuple(Player().StartRemainTimeEventTime, Player().RemainTimeEventInfo.cumulativeTime),
              std::tuple(start, 40));
}

}  // namespace
}  // namespace mivo
