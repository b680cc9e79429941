/*
 * Carries the game's requests to the store and hands the outcome to the screens, with a wait shown
 * in between. A started game is kept on the device until its result takes it back. Item uses from
 * within a game are also kept there, and are sent before a login finishes, a game starts or a
 * result is stored. Shop offers, level-up boxes and the daily login go on to _ReceiveReward, which
 * picks the rows, logs them and stores the items. A wait has to be ended with the packet type that
 * began it.
 */
#include "online/stream/live_data_stream.h"

#include "core/messages/messages.h"
#include "core/net/net_manager.h"
#include "core/settings/game_config.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "online/fire_base_manager.h"
#include "online/platform/purchasing_manager.h"
#include "online/prompts.h"

namespace mivo {
namespace {

using Stream = msPlayerDataStream_FireBase;
using enum msPacketType;

/// Set while a game has been started and not reported. A login that finds it set ends the streak.
constexpr const char* UnreportedGame = "Rurivu_Help_Reset";

/// An offer that was paid for with money.
struct PaidShopPacket : ShopInfoPacket {
    // Filled only for offers paid in cash. ReceiptOf reads it from the packet later, so the
    // receipt reaches the store together with the reward.
    std::string receipt;
};

FireBaseFireStore_Proccess& Store() {
    return FireBaseManager::Instance().FireStore;
}

/// Tells the player when it answers true.
bool RefusedAsOffline() {
    // The box leads back to the title, so callers return at once and leave resultfunc unanswered.
    if (Device::Current().reachable) return false;
    Prompts::Current().Tell(
        GameText("Text_UI_NetworkError"), [] { Prompts::Current().ReturnToTitle(); }, Prompts::Back::Ignored);
    return true;
}

/// Tells the player when the store could not reach the server. The caller is not answered, as it would take that for a
/// refusal: a start would offer hearts to a player who has them. Like the offline box, it leads back to the title,
/// whose login tries the server again.
bool ToldUnreachable(const msPacketBase& answer) {
    if (answer.ERROR != packet_error::Unreachable) return false;
    Prompts::Current().Tell(
        GameText("Text_GameTimeOut"), [] { Prompts::Current().ReturnToTitle(); }, Prompts::Back::Ignored);
    return true;
}

// Reading also removes it, so one start can be taken only once. A second result for the same game
// finds nothing.
std::optional<GameInfoPacket> TakeStartedGame() {
    auto started = NetManager::LoadClientData<GameInfoPacket>(Packet_StartGame);
    NetManager::ClearClientData(Packet_StartGame);
    return started;
}

// The type of the packet tells where the receipt is. Any other packet has none.
std::string ReceiptOf(const PacketPtr& p) {
    if (const auto paid = PacketAs<PaidShopPacket>(p)) return paid->receipt;
    const auto reward = PacketAs<RewardInfoPacket>(p);
    return reward ? reward->receipt : "";
}

// Works on a copy, because the caller still needs the rows of other types for its answer.
RewardRows ItemRows(RewardRows rows) {
    std::erase_if(rows, [](const auto* row) { return row->RewardType != E_RewardType::Item; });
    return rows;
}

}  // namespace

// After the store's login come the streak reset, the item uses left on the device, and the pending
// purchases, and only then a successful answer. A failed login is answered at once and does none
// of these.
void Stream::Login(const std::string& id, OnResult resultfunc) {
    Prompts::Current().BeginWait(Packet_Login);
    const auto finish = [resultfunc](const PacketPtr& packet) {
        // A game left over from an earlier run is dropped, so the next GameStart does not take it
        // for an unfinished one.
        NetManager::ClearClientData(Packet_StartGame);
        _UseInGameItem([=] {
            PurchasingManager::Instance().GrantPendingPurchases();
            Answer(resultfunc, packet, true);
        });
    };
    const auto answered = [=](msPacketBase& answer) {
        // Shares ownership of the packet, as the steps below may still need it after this callback
        // has returned.
        const PacketPtr packet = answer.shared_from_this();
        if (packet->ERROR != 0) {
            Answer(resultfunc, packet, false);
        } else {
            // A flag that was never set counts as false, and then nothing is written. The result
            // is ignored, so a failed reset does not hold up the login.
            Store().ResetRurivUtep(GameConfig::Get<bool>(UnreportedGame).value_or(false),
                                   [=](bool) { finish(packet); });
        }
        Prompts::Current().EndWait(Packet_Login);
    };
    Store().Login(id, answered, false);
}

void Stream::UpdateStamina(OnResult) {
    Prompts::Current().BeginWait(Packet_UpdateStamina);
    Store().UpdateStamina([](msPacketBase&) {
        // Sent whatever the outcome was. The screens learn of new hearts through this message and
        // not through a result callback.
        SendMessage(MessageSendInfo_Basic(E_SyncMessage::UI_UpdateGoods));
        Prompts::Current().EndWait(Packet_UpdateStamina);
    });
}

// Item uses still on the device are sent before the start. The offline check comes after them and
// before the started game is taken, so a refused start leaves that record in place.
void Stream::GameStart(int stage_key, OnResult resultfunc) {
    const auto started = [resultfunc](const PacketPtr& packet, bool success) {
        if (success) {
            // Set only once the start has succeeded, so a refused start does not end the streak at
            // the next login.
            GameConfig::Set(UnreportedGame, true);
            NetManager::SaveClientData(Packet_StartGame, *PacketAs<GameInfoPacket>(packet));
        }
        Answer(resultfunc, packet, success);
    };
    _UseInGameItem([=] {
        if (RefusedAsOffline()) return;
        // Tells the store whether the last game was left without a result. Taking it also clears
        // it, so a start that fails leaves no started game behind.
        const bool unfinished = TakeStartedGame().has_value();
        Prompts::Current().BeginWait(Packet_StartGame);
        Store().GameStart(stage_key, unfinished, Relay(Packet_StartGame, started));
    });
}

void Stream::GameResult(int stage_key, bool isClear, int remainTime, int rewardCoin, OnResult resultfunc) {
    Prompts::Current().BeginWait(Packet_ResultGame, Prompts::Waiting::Silent);
    _UseInGameItem([=] {
        const auto started = TakeStartedGame();
        const auto packet = started ? std::make_shared<GameInfoPacket>(*started) : nullptr;
        // The result must belong to the game that was started: after starting stage 12, a result
        // for 13 is refused with WrongKey. Without a started game the packet is null, which Refuse
        // accepts.
        if (!packet || packet->cur_stage_key != stage_key) {
            Refuse(packet, packet_error::WrongKey, resultfunc);
            return Prompts::Current().EndWait(Packet_ResultGame);
        }
        // From here the result is kept on the device, so the game counts as reported even if the run ends now.
        GameConfig::Set(UnreportedGame, false);
        Store().GameResult(stage_key, isClear, remainTime, rewardCoin, packet, Relay(Packet_ResultGame, resultfunc));
    });
}

// Sends the item uses kept on the device, then goes on with the next step. That step runs even if
// sending failed, so a start or a result is not held up by it.
void Stream::_UseInGameItem(Callback then) {
    const auto uses = NetManager::LoadClientData<std::vector<InGameItemUsePacket>>(Packet_InGameUseItem);
    // Dropped first: the amounts fall within the next call, and the screens must not count the uses as well.
    NetManager::ClearClientData(Packet_InGameUseItem);
    msPlayerInfo::Instance().List_IngameUseItemPacket.clear();
    if (!uses) return then();
    Prompts::Current().BeginWait(Packet_InGameUseItem, Prompts::Waiting::Silent);
    // The next step runs before this wait ends, so a wait that it begins overlaps with this one
    // and leaves no gap.
    Store().UseInGameItems(*uses, [then = std::move(then)](bool) {
        then();
        Prompts::Current().EndWait(Packet_InGameUseItem);
    });
}

// The kind of payment decides the way. Cash brings a receipt along, coins are checked and go
// through BuyCoinShop, and any other kind is granted directly.
void Stream::BuyShop(int shop_key, OnResult resultfunc) {
    if (RefusedAsOffline()) return;
    const auto* offer = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(shop_key);
    const auto packet = std::make_shared<PaidShopPacket>();
    packet->shop_key = shop_key;
    if (!offer) return Refuse(packet, packet_error::WrongKey, resultfunc);
    if (offer->CashType == E_Cash_Type::Cash) packet->receipt = PurchasingManager::Instance().ClaimReceipt(*offer);
    // The purchase is finished only after the grant has been answered, and is told whether that
    // worked. The receipt is copied, so it does not depend on the packet's later state.
    const auto granted = [resultfunc, receipt = packet->receipt](const PacketPtr& answer, bool success) {
        if (!receipt.empty()) PurchasingManager::Instance().FinishPurchase(receipt, success);
        Answer(resultfunc, answer, success);
    };
    const auto grant = [=](msPacketBase&) {
        PlayerData()._ReceiveReward(offer->RewardKey, msReward_Reason::Packet_BuyShop, packet, granted);
    };
    if (offer->CashType != E_Cash_Type::Coin) return grant(*packet);
    // A balance equal to the price is enough: 500 coins buy an offer for 500.
    if (msPlayerInfo::Instance().Coin() < offer->SalesValue)
        return Refuse(packet, packet_error::TooFewCoins, resultfunc);
    Store().BuyCoinShop(*offer, packet, grant);
}

// The store has to accept the box before the reward is given, so a refused one gives nothing. An
// ad selects the box's other reward key.
void Stream::ReceiveLevelUpReward(int levelupReward_key, bool isAd, OnResult resultfunc) {
    const auto* box = DataManager::Instance().GetDataInfo<msDataInfoLevelUpRewardInfo>(levelupReward_key);
    if (!box) return Answer(resultfunc, nullptr, false);
    Store().ReceiveLevelUpReward(*box, isAd, [=](msPacketBase& answer) {
        if (ToldUnreachable(answer)) return;
        if (answer.ERROR != 0) return Answer(resultfunc, answer.shared_from_this(), false);
        PlayerData()._ReceiveReward(isAd ? box->AdRewardKey : box->RewardKey, msReward_Reason::Packet_LevelUpReward,
                                    answer.shared_from_this(), resultfunc);
    });
}

void Stream::ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) {
    Stream::_ReceiveReward(reward_key, reason, std::move(p), std::move(resultfunc));
}

void Stream::_ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) {
    const auto* reward = DataManager::Instance().GetDataInfo<msDataInfoRewardInfo>(reward_key);
    // An unknown key means that there is nothing to give. It is answered as a success, so whatever
    // led here still counts as done.
    if (!reward) return Answer(resultfunc, p, true);
    // Picked once and passed on, so the log and the store work from the same rows.
    const RewardRows rows = RowsToGrant(reward_key, reason, p);
    // A receipt that the store already has was logged before, so a repeated grant is not logged
    // twice. This has to be asked before the next call, which hands the receipt to the store.
    if (!Store().HasReceipt(ReceiptOf(p))) _MakeLogItem(*reward, rows, p);
    _ReceiveReward_Processing(rows, reason, p, std::move(resultfunc));
}

// The store gets only the item rows, while AnswerReward gets all of them. A failed write is
// refused with StoreFailed and gives nothing.
void Stream::_ReceiveReward_Processing(const RewardRows& rows, msReward_Reason reason, const PacketPtr& p,
                                       OnResult resultfunc) {
    Prompts::Current().BeginWait(Packet_ReceiveReward);
    const auto answered = [=](bool stored) {
        stored ? AnswerReward(rows, reason, p, resultfunc) : Refuse(p, packet_error::StoreFailed, resultfunc);
        Prompts::Current().EndWait(Packet_ReceiveReward);
    };
    Store().ReceiveReward(ItemRows(rows), answered, ReceiptOf(p));
}

void Stream::_MakeLogItem(const msDataInfoRewardInfo& reward, const RewardRows& rows, const PacketPtr& p) {
    FireBaseManager::Instance().Analytics.MakeItemLog(reward.Log_RSN, ItemRows(rows), p);
}

void Stream::SetSkin(int skinKey, OnResult resultfunc) {
    // Checked before the wait begins, because this return would leave nobody to end it.
    if (RefusedAsOffline()) return;
    Prompts::Current().BeginWait(Packet_SelectSkin);
    Store().SelectSkin(skinKey, Relay(Packet_SelectSkin, std::move(resultfunc)));
}

void Stream::UpdateCumulativeLogin(OnResult resultfunc) {
    Prompts::Current().BeginWait(Packet_CumulativeLogin);
    Store().UpdateCumulativeLogin(Relay(Packet_CumulativeLogin, [resultfunc](const PacketPtr& packet, bool success) {
        // The store answers with a CumulativeLoginPacket on success and on failure, so the cast
        // can be read before success is checked.
        const int reward = PacketAs<CumulativeLoginPacket>(packet)->reward_key;
        // Key 0 with success means that today's gift was already received or the day has none.
        // Both go back to the caller without a grant.
        if (!success || reward == 0) return Answer(resultfunc, packet, success);
        PlayerData()._ReceiveReward(reward, msReward_Reason::Packet_CumulativeLogin, packet, resultfunc);
    }));
}

void Stream::ChangeProfile(const std::string& nickname, const std::string& profilePhotoKey, OnResult resultfunc) {
    Prompts::Current().BeginWait(Packet_ChangeProfile);
    Store().ChangeProfilePhoto(nickname, profilePhotoKey, Relay(Packet_ChangeProfile, std::move(resultfunc)));
}

// Turns a store callback into a result for the screens, where ERROR 0 means success. The wait is
// ended even when the server was unreachable and the caller gets no answer, or it would stay up
// behind the box.
NetCallback Stream::Relay(msPacketType wait, OnResult resultfunc) {
    return [wait, resultfunc = std::move(resultfunc)](msPacketBase& answer) {
        if (!ToldUnreachable(answer)) Answer(resultfunc, answer.shared_from_this(), answer.ERROR == 0);
        Prompts::Current().EndWait(wait);
    };
}

// Accepts a null packet, as when a result comes without a started game. The caller then gets false
// and no error code.
void Stream::Refuse(const PacketPtr& p, int error, const OnResult& resultfunc) {
    if (p) p->ERROR = error;
    // Its caller reads the key whatever the outcome, and would show a gift that was not given.
    if (const auto daily = PacketAs<CumulativeLoginPacket>(p)) daily->reward_key = 0;
    Answer(resultfunc, p, false);
}

}  // namespace mivo
