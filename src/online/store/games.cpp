// The start and the result of a game, the ranking, and the level-up boxes.
#include <algorithm>

#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/player/player_info.h"
#include "online/store/fire_store.h"
#include "protocol/layout.h"
#include "services/cloud/document_client.h"

namespace mivo {
namespace {

using Store = FireBaseFireStore_Proccess;

// Stages below the opening key neither raise nor reset the streak. From there on a clear adds one
// up to the cap and a loss goes back to zero: with a cap of 3, a streak of 2 becomes 3, then stays
// at min(4, 3) = 3, and one loss makes it 0.
int StreakAfter(int streak, int stageKey, bool isClear) {
    if (stageKey < Tuning().VirorHelpOpenStageKey) return streak;
    return isClear ? std::min(streak + 1, Tuning().VirorHelpMax) : 0;
}

/// What a clear has opened, from the player state that already holds it.
void DescribeClear(GameInfoPacket& result, int stageKey) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const DataManager& data = DataManager::Instance();
    result.curRurivUtep = player.VirorHelp_Step;
    // The next stage is offered only when both this stage and the following one have a map row, so
    // a gap in the table ends the sequence just as the last stage does. Otherwise next_stage_key
    // keeps its default.
    if (stageKey != Tuning().InGameMaxStageKey && data.GetDataInfo<msDataInfoMapInfo>(stageKey) &&
        data.GetDataInfo<msDataInfoMapInfo>(stageKey + 1)) {
        result.next_stage_key = stageKey + 1;
    }
    // The table is searched by stage, but received boxes are noted under the row's own Key. The
    // two numbers must not be swapped.
    const auto box = data.Dic_LevelUpRewardInfo.find(stageKey);
    if (box != data.Dic_LevelUpRewardInfo.end() && !player.HasReceivedLevelUpReward(box->second->Key)) {
        result.levelup_reward_key = box->second->Key;
    }
}

/// A completion to be called twice, which then answers whether both succeeded.
Store::OnComplete AfterBoth(Store::OnComplete onComplete) {
    // The first result sits behind a shared_ptr, because std::function copies its target and all
    // copies must see the same slot. The order of the two calls does not matter: true then false
    // answers false, and so does false then true. If one of the calls never comes, there is no
    // answer.
    return [first = std::make_shared<std::optional<bool>>(), onComplete = std::move(onComplete)](bool success) {
        if (first->has_value()) return onComplete(**first && success);
        *first = success;
    };
}

}  // namespace

// The answer of the streak reset is ignored: the game goes on to the heart check whether or not it
// was stored.
void Store::GameStart(int stageKey, bool isClearViror, NetCallback cb) {
    const auto packet = std::make_shared<GameInfoPacket>();
    packet->cur_stage_key = stageKey;
    ResetRurivUtep(isClearViror, [this, packet, cb = std::move(cb)](bool) {
        // Zero means that no window was ever set, and is tested before the date is unpacked. While
        // the window still runs, the game starts without taking a heart.
        const PackedDate unlimitedUntil = msPlayerInfo::Instance().StaminaUnlimitedInfo.endTime;
        if (unlimitedUntil != 0 && UnpackDate(unlimitedUntil) > Now()) return cb(*packet);
        _UseStaminaGameStart(packet, cb);
    });
}

// This goes through a transaction, not the unawaited batch of _QueryUseItems, because the game may
// start only when a heart was really there. With one heart the rest is 0 and the start succeeds;
// with none it is -1 and the packet carries NoStamina.
void Store::_UseStaminaGameStart(const std::shared_ptr<GameInfoPacket>& packet, NetCallback cb) {
    _QueryUseItem(item_keys::Stamina, 1, Answering(packet, packet_error::NoStamina, std::move(cb)));
}

// Two strands run side by side, the write of the user document and the change of items, and the
// caller is answered once after both. Every path must therefore call join exactly twice.
void Store::GameResult(int stageKey, bool isClear, int remainTime, int rewardCoin,
                       const std::shared_ptr<GameInfoPacket>& resultInfo, NetCallback cb) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    resultInfo->cur_stage_key = stageKey;
    resultInfo->stage_clear = isClear;
    resultInfo->prevRurivUtep = player.VirorHelp_Step;
    resultInfo->curRurivUtep = 0;
    // The write makes the new box due at once, so the one that was waiting is noted now.
    if (isClear) resultInfo->prev_levelup_reward_key = player.LevelUpRewardKey;
    const OnComplete join = AfterBoth(Answering(resultInfo, packet_error::StoreFailed, std::move(cb)));
    WriteUser(
        [&](fb_UserInfo& user) {
            user.curVirorHelpStep = StreakAfter(user.curVirorHelpStep, stageKey, isClear);
            // Replaying an earlier stage must not lower the progress: with 40 cleared, a new clear
            // of 12 keeps 40.
            if (isClear) user.lastClearStageKey = std::max(user.lastClearStageKey, stageKey);
            user.remainTime = remainTime;
        },
        [=](bool stored) {
            // Filled in before join is called, as that call may be the second one and answer the
            // packet on the spot.
            if (isClear) DescribeClear(*resultInfo, stageKey);
            join(stored);
        });
    // A loss grants nothing, and without a mirrored user document nothing is granted either. The
    // second strand is then only the regeneration of hearts, reported as a success, so that the
    // outcome rests on the user write alone.
    if (!isClear || !_mirrored) return AfterItemsChanged(true, true, join);
    // Coins and the heart go into one batch. The heart is capped at StaminaMax in Added, so a
    // clear with full hearts gains none.
    _QueryAddItems({{item_keys::FreeCoin, rewardCoin}, {item_keys::Stamina, 1}}, true, join);
    // The progress is read from the player state after WriteUser, whose listener has already put
    // the new stage there. Moved above that call, this would publish the previous stage.
    _QuerySetRanking(std::to_string(player.Uid), player.Last_ClearStageKey, player.UserNickName,
                     player.Select_ProfilePhoto);
}

// The row depends on nothing stored, so it is a plain write, which the device keeps until the server has it.
void Store::_QuerySetRanking(const std::string& uid, int stageKey, const std::string& nickname,
                             const std::string& photo, OnComplete onComplete) {
    // The uid is the document id and the row is replaced whole, so a player has one row however
    // often it is written. The date is that of the latest clear, even when the stage shown has not
    // risen.
    fb_RankingInfo row;
    row.uid = uid;
    row.lastClearStageKey = stageKey;
    row.userNickName = nickname;
    row.clearDate = _GetTimeStampToString(Now());
    row.profilePhoto = photo;
    Commit(WriteBatch().Replace(fmt::format("{}/{}", DB_RANKING, uid), row.toDictionary()), std::move(onComplete));
}

// Rows stay in the order in which the query returns them. An empty list with success means an
// empty ranking, without it a failed read.
void Store::GetRankingInfos(std::function<void(bool, const RankingInfos&)> onComplete) {
    Documents().Query(protocol::RankingQuery(), Guarded(this, [onComplete](const auto& found) {
                          RankingInfos rows;
                          if (found) {
                              for (const auto& row : *found) rows.emplace_back(row.Id(), fb_RankingInfo(row.fields));
                          }
                          onComplete(found.has_value(), rows);
                      }));
}

void Store::ReceiveLevelUpReward(const msDataInfoLevelUpRewardInfo& row, bool /*isAd*/, NetCallback cb) {
    _QuerySetLevelUpReward(
        row.Key, Answering(std::make_shared<RewardInfoPacket>(), packet_error::RewardNotRecorded, std::move(cb)));
}

void Store::_QuerySetLevelUpReward(int key, OnComplete onComplete) {
    // Path and time are fixed before the transaction begins, so the body takes nothing from the
    // store.
    const auto record = [path = fmt::format("{}/{}", _levelUpRewards, key), now = Now()](Transaction& transaction) {
        transaction.Replace(path, fb_RewardInfo(now).toDictionary());
        return transaction.Get(path).is_null();
    };
    Transact(record, std::move(onComplete));
}

}  // namespace mivo
