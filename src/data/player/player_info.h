// The signed-in player's state in memory. The player-data service fills it and keeps it; screens read it.
#pragma once

#include <string>
#include <vector>

#include "core/components/singleton.h"
#include "core/resources/language_type.h"
#include "data/game_enums.h"
#include "data/player/player_records.h"
#include "engine/scene/event.h"

namespace mivo {

/// All that is reset before a sign-in.
struct PlayerState {
    bool CompleteLogin = false;
    E_LOGIN_TYPE LoginType = E_LOGIN_TYPE::GUEST;
    std::string UserId;  ///< The sign-in service's account id.
    std::string AppleId;
    std::string FbToken;
    std::string GpgsToken;
    std::string DeviceUniqueID;
    std::string TutorialClearList;  ///< Keys joined by ",".
    std::int64_t Uid = 1;           ///< The game's own player number.
    std::string UserNickName;
    std::string Select_ProfilePhoto;

    int Stamina = 0;
    PackedDate StartRefillStaminaTime = 0;  ///< 0 while no refill runs.
    mivo::StaminaUnlimitedInfo StaminaUnlimitedInfo;
    std::int64_t Charge_coin = 0;  ///< Paid coins.
    std::int64_t Free_coin = 0;
    std::int64_t _cash = 0;
    std::int64_t _free_cash = 0;
    std::vector<ItemInfo> ListItemInfo;
    /// Used in the current game, and not yet taken off ListItemInfo.
    std::vector<InGameItemUsePacket> List_IngameUseItemPacket;

    int Last_ClearStageKey = 0;
    int VirorHelp_Step = 0;    ///< The clear streak.
    int LevelUpRewardKey = 0;  ///< The box waiting to be opened; 0 for none.
    std::vector<LevelUpRewardnfo> ListReceivedLevelUpRewardInfo;
    std::vector<SkinInfo> ListSkinInfo;
    int SelectedSkinKey = 0;
    int CurBlockSkinGroup = 1;
    CumulativeLoginInfo CumulativeLogin;
    mivo::RemainTimeEventInfo RemainTimeEventInfo;

    bool CompleteTutorial = false;
    std::vector<AchievementInfo> ListAchievementInfo;
    mivo::StarRewardInfo StarRewardInfo;
};

/// Main thread only. It announces nothing itself: the services broadcast UI_UpdateGoods.
class msPlayerInfo : public Singleton<msPlayerInfo>, public PlayerState {
public:
    msPlayerInfo();

    void InitInfo();
    void ClearInfo() { InitInfo(); }

    std::int64_t Coin() const { return Charge_coin + Free_coin; }
    std::string GetConvertCoinString() const;
    void SetCoin(std::int64_t coin, std::int64_t free_coin);
    void GetCoin(std::int64_t& charge_coin, std::int64_t& free_coin) const;
    void SetChargeCoin(std::int64_t coin) { Charge_coin = coin; }
    void SetFreeCoin(std::int64_t free_coin) { Free_coin = free_coin; }
    void AddChargeCoin(std::int64_t coin) { Charge_coin += coin; }
    void AddFreeCoin(std::int64_t free_coin) { Free_coin += free_coin; }
    /// Paid coins go first.
    void RemoveCoin(std::int64_t removeCoin);
    std::int64_t Cash() const { return _cash + _free_cash; }
    void SetCash(std::int64_t cash, std::int64_t free_cash);
    void GetCash(std::int64_t& cash, std::int64_t& free_cash) const;

    /// An unlimited window counts for as long as it is set, even past its end.
    bool IsEnougthStamina() const { return Stamina > 0 || StaminaUnlimitedInfo.endTime != 0; }
    void SetStamina(int stamina, PackedDate startRefillTime);
    /// Raises StaminaRefilling when a point is missing.
    void SetStamina(int stamina);
    /// Up to the maximum, which stops the refill clock.
    void AddStamina(int stamina);
    /// The window ends that long from now, whenever it ended before.
    void SetStaminaUnlimited(int timePerHour) { SetStaminaUnlimited(std::chrono::hours(timePerHour)); }
    void SetStaminaUnlimited(std::chrono::seconds length);

    /// Null when the player has no entry for it.
    ItemInfo* FindItem(int itemkey);
    /// What is owned less the uses queued in this game.
    int ItemsLeft(int itemkey) const;
    /// Queues one use and saves the queue; false when none is left.
    bool UseInGameItem(int itemkey);
    /// Copies the coins and the stamina out of ListItemInfo.
    void SetWealth();

    bool MaxClear() const;
    void SelectStageKey() {}
    /// Rebuilds ListSkinInfo from the stages cleared, and sets the new-skin badge when it has changed.
    void SetSkinInfo();
    void _AddSkinInfo(int skinKey);
    bool HasSkin(int skinKey) const;
    bool HasReceivedLevelUpReward(int key) const;
    /// False when it was received before.
    bool AddReceiveLevelUpRewardKey(int key);
    /// Chooses LevelUpRewardKey: the last box due at that stage that comes after the last one received.
    void SetLevelUpRewadInfo(int stagekey);

    E_LANGUAGE_TYPE _use_language_convert_language_type() const;

    /// With the seconds until the next point. Analytics listen, to log that point.
    Event<int> StaminaRefilling;

    // These outlast a sign-in.
    bool AppInComplete = false;       ///< The title has run its first start-up.
    bool BundleDownComplete = false;  ///< The bundles were cached in this run.
    std::string _user_country = "English";
    std::string _user_language = "English";
    PackedDate StartRemainTimeEventTime = 0;
    int RemainTime = 0;  ///< Seconds waiting to be charged into the event.
    PackedDate LastLoginTime = 0;
};

}  // namespace mivo
