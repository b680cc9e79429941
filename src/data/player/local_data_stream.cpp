/*
 * Serves each request by changing the msPlayerInfo singleton, copying it into _loginPacket, saving
 * that under Packet_Login and then answering through the callback. Login must come first, since it
 * resets the player and fills the record that later saves write over. GameStart leaves a second
 * save, which GameResult uses up. Item uses noted during play are a third save, settled at login,
 * at a game's start and at its result.
 */
#include "data/player/local_data_stream.h"

#include "core/messages/messages.h"
#include "core/net/net_manager.h"
#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/player/stamina_refill.h"

namespace mivo {
namespace {

msPlayerInfo& Player() {
    return msPlayerInfo::Instance();
}

UtcTime Now() {
    return GlobalObject::p_Instance().p_UtcNow();
}

// All that the service keeps on the device goes through these three.
void _SaveData(msPacketType key, const nlohmann::json& value) {
    NetManager::SaveClientData(key, value);
}

template <class T>
std::optional<T> LoadData(msPacketType key) {
    return NetManager::LoadClientData<T>(key);
}

void _ClearData(msPacketType key) {
    NetManager::ClearClientData(key);
}

void AnnounceGoods() {
    SendMessage(MessageSendInfo_Basic(E_SyncMessage::UI_UpdateGoods));
}

// The counterpart of _SaveLoginInfo: a field that the player holds needs a line in both, or it is
// lost at the next login. Fields without one, such as nickName, stay in _loginPacket alone.
void Restore(const LoginPacket& record, msPlayerInfo& player) {
    player.SetStamina(record.stamina, record.stamina_refillStartTime);
    player.SetCoin(record.coin, record.free_coin);
    player.SetCash(record.cash, record.free_cash);
    player.ListItemInfo = record.listItemInfo;
    player.ListAchievementInfo = record.listAchievementInfo;
    player.ListSkinInfo = record.listSkinInfo;
    player.ListReceivedLevelUpRewardInfo = record.listReceivedlevelUpRewardInfo;
    player.StarRewardInfo = record.starRewardInfo;
    player.SelectedSkinKey = record.selectedSkinKey;
    player.LevelUpRewardKey = record.levelupRewardKey;
    player.StaminaUnlimitedInfo = record.staminaUnlimitedInfo;
}

// An empty list leaves the record's own list standing, so emptying a list in the player does not
// erase the saved one.
template <class List>
void CopyUnlessEmpty(const List& from, List& to) {
    if (!from.empty()) to = from;
}

/// True when the stamina or its clock changed.
bool Refill() {
    const StaminaGauge before{Player().Stamina, Player().StartRefillStaminaTime};
    const StaminaGauge after =
        RefillStamina(before, Now(), Tuning().StaminaMax, std::chrono::seconds(Tuning().StaminaRefillTime));
    Player().SetStamina(after.points, after.periodStart);
    // Sent even when the stamina is unchanged, so a caller that has just added other goods gets
    // them shown too.
    AnnounceGoods();
    return after != before;
}

/// Answers an ERROR.
int _UseStamina() {
    msPlayerInfo& player = Player();
    const PackedDate unlimitedEnd = player.StaminaUnlimitedInfo.endTime;
    // Checked before the points, so that a game is free during unlimited stamina even with 0
    // points left. An end time of 0 means that none was ever set.
    if (unlimitedEnd != 0 && UnpackDate(unlimitedEnd) > Now()) return 0;
    if (player.Stamina <= 0) return packet_error::NoStamina;
    --player.Stamina;
    // The clock starts only if it is not running. With one point spent at 12:00 and another at
    // 12:05, it still counts from 12:00; a restart would throw away five minutes of waiting.
    if (player.StartRefillStaminaTime == 0) player.StartRefillStaminaTime = PackDate(Now());
    return 0;
}

void _AddStamina() {
    Player().AddStamina(1);
}

// Coins, stamina and unlimited stamina have their own places in the player and return from the
// switch; other items are counted in ListItemInfo. The value is an amount, except for
// Stamina_Unlimited, where it is seconds. A key with no item row is ignored.
void _AddItem(int key, int value) {
    const msDataInfoItemInfo* row = DataManager::Instance().GetItemInfo(key);
    if (!row) return;
    switch (row->ItemType) {
        case E_Item_Type::Coin: return Player().AddChargeCoin(value);
        case E_Item_Type::Free_Coin: return Player().AddFreeCoin(value);
        case E_Item_Type::Stamina: return Player().AddStamina(value);
        case E_Item_Type::Stamina_Unlimited: return Player().SetStaminaUnlimited(std::chrono::seconds(value));
        default: break;
    }
    if (!Player().FindItem(key)) Player().ListItemInfo.push_back({key, 0});
    // Looked up again because push_back may move the list's entries, which would leave an earlier
    // pointer dangling.
    Player().FindItem(key)->value += value;
}

void _RemoveItem(int itemkey, int value) {
    ItemInfo* owned = Player().FindItem(itemkey);
    const msDataInfoItemInfo* row = DataManager::Instance().GetItemInfo(itemkey);
    if (!owned || !row) return;
    if (row->ItemType == E_Item_Type::Coin || row->ItemType == E_Item_Type::Free_Coin) {
        Player().RemoveCoin(value);
    } else {
        owned->value -= value;
    }
}

// Fills in the answer to a won game and updates the player; saving is left to GameResult. It reads
// Last_ClearStageKey but does not advance it.
void ApplyClear(GameInfoPacket& game) {
    const DataManager& data = DataManager::Instance();
    msPlayerInfo& player = Player();
    const auto* next = data.GetDataInfo<msDataInfoMapInfo>(player.Last_ClearStageKey + 1);
    const bool isLast = game.cur_stage_key == Tuning().InGameMaxStageKey;
    // With a Last_ClearStageKey of 41 the next stage is 42. next_stage_key keeps its value from
    // the start of the game if the stage played is the last one, or if either stage has no row.
    if (next && !isLast && data.GetDataInfo<msDataInfoMapInfo>(game.cur_stage_key)) game.next_stage_key = next->Key;

    const auto box = data.Dic_LevelUpRewardInfo.find(player.Last_ClearStageKey);
    if (box != data.Dic_LevelUpRewardInfo.end() && !player.HasReceivedLevelUpReward(box->second->Key)) {
        // The player has one slot for a waiting box. If box 3 waits and box 4 is earned, the
        // answer carries 3 as the previous one and the slot now holds 4.
        game.prev_levelup_reward_key = std::exchange(player.LevelUpRewardKey, box->second->Key);
        game.levelup_reward_key = box->second->Key;
    }
    // Adds one point, as many as _UseStamina takes at a start that is not free.
    _AddStamina();
}

}  // namespace

void msPlayerDataStream_Client::Login(const std::string&, OnResult resultfunc) {
    msPlayerInfo& player = Player();
    player.InitInfo();
    // A game cut off by the end of the last session can no longer be given a result.
    _ClearData(msPacketType::Packet_StartGame);

    const auto saved = LoadData<LoginPacket>(msPacketType::Packet_Login);
    _isFirstLogin = !saved;
    // Has to be filled before _ClearInGameUseItem runs, since that may save, and the save writes
    // this record.
    _loginPacket = saved.value_or(LoginPacket());
    if (saved) {
        Restore(*saved, player);
        // Comes after Restore, because the uses are taken off the restored item list.
        _ClearInGameUseItem();
        Refill();
    } else {
        _loginPacket.player_no = player.Uid;
        player.Stamina = Tuning().StaminaMax;
        // The skin selected by default must also be owned, or SetSkin would refuse to go back to
        // it.
        player._AddSkinInfo(player.SelectedSkinKey);
    }
    _SaveLoginInfo();
    // The receiver gets a copy, so changing it leaves the service's record alone.
    Answer(resultfunc, std::make_shared<LoginPacket>(_loginPacket), true);
}

void msPlayerDataStream_Client::UpdateStamina(OnResult resultfunc) {
    // Writes to the device only when the stamina or its clock moved, so this may be called often.
    if (Refill()) _SaveLoginInfo();
    Answer(resultfunc, nullptr, true);
}

void msPlayerDataStream_Client::GameStart(int stage_key, OnResult resultfunc) {
    _ClearInGameUseItem();
    const auto game = std::make_shared<GameInfoPacket>();
    game->cur_stage_key = stage_key;
    game->ERROR = _UseStamina();
    // A refused start saves nothing. A granted one saves both the game, for GameResult to check,
    // and the spent point, which stays spent if the app closes during play.
    if (game->ERROR == 0) {
        _SaveData(msPacketType::Packet_StartGame, *game);
        _SaveLoginInfo();
    }
    Answer(resultfunc, game, game->ERROR == 0);
}

// Each start allows one result: the saved game is removed before any check, so a second result, or
// one after a result for the wrong stage, fails with a null packet.
void msPlayerDataStream_Client::GameResult(int stage_key, bool isClear, int, int, OnResult resultfunc) {
    _ClearInGameUseItem();
    const auto started = LoadData<GameInfoPacket>(msPacketType::Packet_StartGame);
    // Before the answer, which may well start the next game.
    _ClearData(msPacketType::Packet_StartGame);
    if (!started) return Answer(resultfunc, nullptr, false);

    const auto game = std::make_shared<GameInfoPacket>(*started);
    if (game->cur_stage_key != stage_key) {
        game->ERROR = packet_error::WrongKey;
        return Answer(resultfunc, game, false);
    }
    game->stage_clear = isClear;
    // The clear is applied before the refill and the save, so that its stamina and its box are in
    // the record when the answer goes out.
    if (isClear) ApplyClear(*game);
    Refill();
    _SaveLoginInfo();
    Answer(resultfunc, game, true);
}

void msPlayerDataStream_Client::BuyShop(int shop_key, OnResult resultfunc) {
    const auto purchase = std::make_shared<ShopInfoPacket>();
    const auto* offer = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(shop_key);
    // Only a Coin offer has a price here. A missing offer also counts as 0, which lets the next
    // test refuse it without reading it.
    const int price = offer && offer->CashType == E_Cash_Type::Coin ? offer->SalesValue : 0;
    if (!offer || Player().Coin() < price) {
        purchase->ERROR = offer ? packet_error::TooFewCoins : packet_error::WrongKey;
        return Answer(resultfunc, purchase, false);
    }
    purchase->shop_key = shop_key;
    // The price is taken before the goods are given, and the save in _ReceiveReward then holds
    // both.
    Player().RemoveCoin(price);
    _ReceiveReward(offer->RewardKey, msReward_Reason::Packet_BuyShop, purchase, std::move(resultfunc));
}

void msPlayerDataStream_Client::ReceiveLevelUpReward(int levelupReward_key, bool isAd, OnResult resultfunc) {
    const auto* box = DataManager::Instance().GetDataInfo<msDataInfoLevelUpRewardInfo>(levelupReward_key);
    // The order matters: an unknown box ends the test before its key can be noted as received.
    if (!box || !Player().AddReceiveLevelUpRewardKey(levelupReward_key)) return Answer(resultfunc, nullptr, false);
    Player().LevelUpRewardKey = 0;
    _ReceiveReward(isAd ? box->AdRewardKey : box->RewardKey, msReward_Reason::Packet_LevelUpReward,
                   std::make_shared<RewardInfoPacket>(), std::move(resultfunc));
}

void msPlayerDataStream_Client::ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p,
                                              OnResult resultfunc) {
    _ReceiveReward(reward_key, reason, std::move(p), std::move(resultfunc));
}

// Settles the rows once, then adds them and answers with the same ones, so a random draw shows
// what was really given. Only Skin and Item rows change the player here; other types just go into
// the answer.
void msPlayerDataStream_Client::_ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p,
                                               OnResult resultfunc) {
    const RewardRows rows = RowsToGrant(reward_key, reason, p);
    for (const msDataInfoRewardGroupInfo* row : rows) {
        if (row->RewardType == E_RewardType::Skin) Player()._AddSkinInfo(row->RewardKey);
        if (row->RewardType == E_RewardType::Item) _AddItem(row->RewardKey, row->Value);
    }
    if (!rows.empty()) Refill();
    // Even with no rows: the caller may have spent a price or opened a box.
    _SaveLoginInfo();
    if (rows.empty()) return Answer(resultfunc, p, true);
    AnswerReward(rows, reason, p, resultfunc);
}

void msPlayerDataStream_Client::SetSkin(int skinKey, OnResult resultfunc) {
    // The skin needs both a row in the tables and a place among the player's skins. Otherwise the
    // choice stays as it was and the answer reports failure.
    const bool owned = DataManager::Instance().GetDataInfo<msDataInfoSkinInfo>(skinKey) && Player().HasSkin(skinKey);
    if (owned) {
        Player().SelectedSkinKey = skinKey;
        _SaveLoginInfo();
    }
    Answer(resultfunc, nullptr, owned);
}

// Writes the player over _loginPacket instead of building a new record, so that fields the player
// does not hold, such as the sign-in tokens, survive each save. A change to the player lasts only
// once this has run.
void msPlayerDataStream_Client::_SaveLoginInfo() {
    const msPlayerInfo& player = Player();
    LoginPacket& record = _loginPacket;
    record.stamina = player.Stamina;
    record.stamina_refillStartTime = player.StartRefillStaminaTime;
    player.GetCoin(record.coin, record.free_coin);
    player.GetCash(record.cash, record.free_cash);
    CopyUnlessEmpty(player.ListItemInfo, record.listItemInfo);
    CopyUnlessEmpty(player.ListAchievementInfo, record.listAchievementInfo);
    CopyUnlessEmpty(player.ListSkinInfo, record.listSkinInfo);
    CopyUnlessEmpty(player.ListReceivedLevelUpRewardInfo, record.listReceivedlevelUpRewardInfo);
    record.starRewardInfo = player.StarRewardInfo;
    record.selectedSkinKey = player.SelectedSkinKey;
    record.levelupRewardKey = player.LevelUpRewardKey;
    record.staminaUnlimitedInfo = player.StaminaUnlimitedInfo;
    _SaveData(msPacketType::Packet_Login, record);
}

// Takes the items used in play off the player's goods, then drops the list so that no use counts
// twice. With no saved list it returns without a save.
void msPlayerDataStream_Client::_ClearInGameUseItem() {
    Player().List_IngameUseItemPacket.clear();
    const auto uses = LoadData<std::vector<InGameItemUsePacket>>(msPacketType::Packet_InGameUseItem);
    if (!uses) return;
    for (const InGameItemUsePacket& use : *uses) _RemoveItem(use.item_key, use.use_value);
    _ClearData(msPacketType::Packet_InGameUseItem);
    _SaveLoginInfo();
}

}  // namespace mivo
