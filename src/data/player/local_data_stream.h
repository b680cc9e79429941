// The player-data service with no network: the player's record is a packet saved on the device.
#pragma once

#include "data/player/player_data_stream.h"

namespace mivo {

/// Answers within the call, once the change is saved. It keeps goods, not progress: no stage, streak, calendar,
/// event or profile.
class msPlayerDataStream_Client final : public msPlayerDataStream {
public:
    void Login(const std::string& id, OnResult resultfunc) override;
    void UpdateStamina(OnResult resultfunc) override;
    void GameStart(int stage_key, OnResult resultfunc) override;
    void GameResult(int stage_key, bool isClear, int remainTime, int rewardCoin, OnResult resultfunc) override;
    void BuyShop(int shop_key, OnResult resultfunc) override;
    void ReceiveLevelUpReward(int levelupReward_key, bool isAd, OnResult resultfunc) override;
    void _ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) override;
    void ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) override;
    void SetSkin(int skinKey, OnResult resultfunc) override;
    void UpdateCumulativeLogin(OnResult) override {}
    void ChangeProfile(const std::string&, const std::string&, OnResult) override {}

    /// There is no stage to select: it keeps no progress.
    void _SelectStageKey() {}

    /// Whether the last login made a new record.
    bool IsFirstLogin() const { return _isFirstLogin; }

private:
    void _SaveLoginInfo();
    void _ClearInGameUseItem();

    bool _isFirstLogin = false;
    LoginPacket _loginPacket;
};

}  // namespace mivo
