/*
 * Keeps the signed-in player's state and the rules for changing it. InitInfo resets the state and
 * a service then fills in the records, from which SetWealth, SetSkinInfo and SetLevelUpRewadInfo
 * work out the coins, the stamina, the skins and the waiting box with the help of the data tables.
 * During a game, item uses are only queued, and ItemsLeft takes the queue into account.
 */
#include "data/player/player_info.h"

#include <algorithm>

#include "core/net/net_manager.h"
#include "core/root/global_object.h"
#include "core/settings/signed_in_player.h"
#include "core/settings/user_config.h"
#include "data/data_manager.h"
#include "data/player/packets.h"
#include "data/service_type.h"
#include "data/text/game_text.h"

namespace mivo {
namespace {

constexpr int FirstSkinKey = 1;

/// Null when no element has the key.
template <class List, class KeyOf>
auto* Find(List& list, int key, KeyOf keyOf) {
    const auto found = std::ranges::find(list, key, keyOf);
    // The pointer aims into the list itself, so it may dangle once elements are added or removed.
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

msPlayerInfo::msPlayerInfo() {
    // Reads Uid at the time of each call instead of copying it now, so a later sign-in is seen.
    // The lambda holds `this`, so the object must outlive it.
    SetSignedInUidSource([this] { return Uid; });
}

void msPlayerInfo::InitInfo() {
    // Assigns the PlayerState base alone: the members declared in msPlayerInfo, such as the
    // language, RemainTime and the StaminaRefilling event, keep their values. The two lines below
    // must follow it, or the reset would overwrite them.
    static_cast<PlayerState&>(*this) = {};
    CurBlockSkinGroup = Tuning().BlockSkinGroupKey;
    SelectedSkinKey = FirstSkinKey;
}

std::string msPlayerInfo::GetConvertCoinString() const {
    return msGameText::GetNumberComma(Coin());
}

void msPlayerInfo::SetCoin(std::int64_t coin, std::int64_t free_coin) {
    Charge_coin = coin;
    Free_coin = free_coin;
}

void msPlayerInfo::GetCoin(std::int64_t& charge_coin, std::int64_t& free_coin) const {
    charge_coin = Charge_coin;
    free_coin = Free_coin;
}

void msPlayerInfo::RemoveCoin(std::int64_t removeCoin) {
    // With 30 paid and 50 free coins, removing 40 takes all 30 paid ones and 10 free ones. The
    // amount must not exceed Coin(), or Free_coin drops below zero.
    const std::int64_t paid = std::min(removeCoin, Charge_coin);
    Charge_coin -= paid;
    Free_coin -= removeCoin - paid;
}

void msPlayerInfo::SetCash(std::int64_t cash, std::int64_t free_cash) {
    _cash = cash;
    _free_cash = free_cash;
}

void msPlayerInfo::GetCash(std::int64_t& cash, std::int64_t& free_cash) const {
    cash = _cash;
    free_cash = _free_cash;
}

void msPlayerInfo::SetStamina(int stamina, PackedDate startRefillTime) {
    Stamina = stamina;
    StartRefillStaminaTime = startRefillTime;
}

void msPlayerInfo::SetStamina(int stamina) {
    Stamina = stamina;
    // An unlimited window that is set keeps the event quiet, even past its end.
    if (Stamina < Tuning().StaminaMax && StaminaUnlimitedInfo.endTime == 0) {
        StaminaRefilling.Raise(Tuning().StaminaRefillTime);
    }
}

void msPlayerInfo::AddStamina(int stamina) {
    Stamina += stamina;
    // Cuts off the surplus: at a maximum of 5, adding 3 to 4 gives 5. Below the maximum the start
    // time is left alone, so a running period goes on. The overload with two arguments raises no
    // event.
    if (Stamina >= Tuning().StaminaMax) SetStamina(Tuning().StaminaMax, 0);
}

void msPlayerInfo::SetStaminaUnlimited(std::chrono::seconds length) {
    const UtcTime now = GlobalObject::p_Instance().p_UtcNow();
    // A start that is already set is kept, so renewing a window moves only its end.
    if (StaminaUnlimitedInfo.startTime == 0) StaminaUnlimitedInfo.startTime = PackDate(now);
    StaminaUnlimitedInfo.endTime = PackDate(now + length);
}

ItemInfo* msPlayerInfo::FindItem(int itemkey) {
    return Find(ListItemInfo, itemkey, &ItemInfo::key);
}

int msPlayerInfo::ItemsLeft(int itemkey) const {
    const ItemInfo* owned = Find(ListItemInfo, itemkey, &ItemInfo::key);
    const InGameItemUsePacket* used = Find(List_IngameUseItemPacket, itemkey, &InGameItemUsePacket::item_key);
    // A missing entry on either side counts as 0: 5 owned and 2 queued leave 3.
    return (owned ? owned->value : 0) - (used ? used->use_value : 0);
}

bool msPlayerInfo::UseInGameItem(int itemkey) {
    if (!FindItem(itemkey)) return false;
    InGameItemUsePacket* uses = Find(List_IngameUseItemPacket, itemkey, &InGameItemUsePacket::item_key);
    // The new entry holds 0 uses, which does not change ItemsLeft, so the check below still sees
    // the true count.
    if (!uses) uses = &List_IngameUseItemPacket.emplace_back(InGameItemUsePacket{itemkey, 0});
    if (!DataManager::Instance().GetItemInfo(itemkey) || ItemsLeft(itemkey) < 1) return false;

    ++uses->use_value;
    // Saved after the increment so that the stored queue includes this use. ListItemInfo itself
    // stays unchanged here.
    NetManager::SaveClientData(msPacketType::Packet_InGameUseItem, List_IngameUseItemPacket);
    return true;
}

void msPlayerInfo::SetWealth() {
    for (const ItemInfo& item : ListItemInfo) {
        const msDataInfoItemInfo* row = DataManager::Instance().GetItemInfo(item.key);
        // An item without a row in the data is treated as None and skipped.
        switch (row ? row->ItemType : E_Item_Type::None) {
            // This overload keeps the refill clock, and may raise StaminaRefilling.
            case E_Item_Type::Stamina: SetStamina(item.value); break;
            case E_Item_Type::Free_Coin: Free_coin = item.value; break;
            case E_Item_Type::Coin: Charge_coin = item.value; break;
            default: break;
        }
    }
}

bool msPlayerInfo::MaxClear() const {
    return Last_ClearStageKey == Tuning().InGameMaxStageKey;
}

void msPlayerInfo::SetSkinInfo() {
    // The old count is needed after the rebuild to tell whether anything changed.
    // Last_ClearStageKey must be up to date before this runs.
    const size_t before = ListSkinInfo.size();
    ListSkinInfo.clear();
    for (const msDataInfoSkinInfo* skin : DataManager::Instance().List_SkinInfo) {
        if (skin->Stage_Key <= Last_ClearStageKey) _AddSkinInfo(skin->Key);
    }
    // A count of 0 before means a first fill, which sets no badge. Going from 2 skins to 3 sets
    // it.
    if (before != 0 && before != ListSkinInfo.size()) UserConfig::Set(UserConfigKey::UI_NewSkinIcon, "1", true);
}

void msPlayerInfo::_AddSkinInfo(int skinKey) {
    if (!HasSkin(skinKey)) ListSkinInfo.push_back({skinKey});
}

bool msPlayerInfo::HasSkin(int skinKey) const {
    return Find(ListSkinInfo, skinKey, &SkinInfo::key) != nullptr;
}

bool msPlayerInfo::HasReceivedLevelUpReward(int key) const {
    return Find(ListReceivedLevelUpRewardInfo, key, &LevelUpRewardnfo::key) != nullptr;
}

bool msPlayerInfo::AddReceiveLevelUpRewardKey(int key) {
    if (HasReceivedLevelUpReward(key)) return false;
    ListReceivedLevelUpRewardInfo.push_back({key});
    return true;
}

void msPlayerInfo::SetLevelUpRewadInfo(int stagekey) {
    LevelUpRewardKey = 0;
    const auto& received = ListReceivedLevelUpRewardInfo;
    for (const auto* box : DataManager::Instance().GetDataInfoList<msDataInfoLevelUpRewardInfo>()) {
        // The last match in table order wins. If box 2 was received last, and box 3 is due at
        // level 10 and box 4 at level 20, stage 15 chooses box 3. When nothing matches, the 0 set
        // above remains.
        const bool isLater = received.empty() || box->Key > received.back().key;
        if (isLater && box->Level <= stagekey && !HasReceivedLevelUpReward(box->Key)) LevelUpRewardKey = box->Key;
    }
}

E_LANGUAGE_TYPE msPlayerInfo::_use_language_convert_language_type() const {
    return msGameServiceType::ConvertToGameLanguage(_user_language);
}

}  // namespace mivo
