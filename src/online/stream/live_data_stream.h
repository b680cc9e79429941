// The player-data service that the game runs with: the store's operations, behind the wait indicator.
#pragma once

#include "core/net/packet_type.h"
#include "core/util/callback.h"
#include "data/player/player_data_stream.h"

namespace mivo {

/// It has no state of its own, so what continues later finds the service anew rather than holding on to it.
class msPlayerDataStream_FireBase : public msPlayerDataStream {
public:
    void Login(const std::string& id, OnResult resultfunc) override;
    void UpdateStamina(OnResult resultfunc) override;
    /// This, BuyShop and SetSkin do not answer while the network is unreachable: they lead back to the title. Neither
    /// does a request whose store could not reach the server.
    void GameStart(int stage_key, OnResult resultfunc) override;
    void GameResult(int stage_key, bool isClear, int remainTime, int rewardCoin, OnResult resultfunc) override;
    void BuyShop(int shop_key, OnResult resultfunc) override;
    void ReceiveLevelUpReward(int levelupReward_key, bool isAd, OnResult resultfunc) override;
    void _ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) override;
    void ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) override;
    void SetSkin(int skinKey, OnResult resultfunc) override;
    void UpdateCumulativeLogin(OnResult resultfunc) override;
    void ChangeProfile(const std::string& nickname, const std::string& profilePhotoKey, OnResult resultfunc) override;

private:
    /// Sends the item uses that a stage has queued, and goes on.
    static void _UseInGameItem(Callback then);
    static void _ReceiveReward_Processing(const RewardRows& rows, msReward_Reason reason, const PacketPtr& p,
                                          OnResult resultfunc);
    static void _MakeLogItem(const msDataInfoRewardInfo& reward, const RewardRows& rows, const PacketPtr& p);
    /// Passes the store's answer on, unless the server could not be reached, and ends the wait.
    static NetCallback Relay(msPacketType wait, OnResult resultfunc);
    static void Refuse(const PacketPtr& p, int error, const OnResult& resultfunc);
};

}  // namespace mivo
