// The service through which every lasting change to the player goes.
#pragma once

#include <functional>
#include <string>

#include "data/player/packets.h"

namespace mivo {

/// Why a reward is granted, which decides where its rows are put.
MIVO_ENUM(msReward_Reason, Packet_Achievement, Packet_BuyShop, Packet_BuyStamina, Packet_TimeExtention,
          Packet_GameResult, Packet_LevelUpReward, Packet_CumulativeLogin, Packet_RemainTimeEvent);

/// Each operation answers at most once, on the main thread, and may do so before it returns.
class msPlayerDataStream {
public:
    /// The packet may be null, unless the operation promises one.
    using OnResult = std::function<void(const PacketPtr& p, bool success)>;

    virtual ~msPlayerDataStream() = default;

    /// Resets msPlayerInfo and fills it; an empty id makes a new guest. Answers a LoginPacket.
    virtual void Login(const std::string& id, OnResult resultfunc) = 0;
    /// Applies the refill rule and broadcasts UI_UpdateGoods. Expect no answer.
    virtual void UpdateStamina(OnResult resultfunc) = 0;
    /// Settles the queued item uses and spends a stamina. Answers a GameInfoPacket.
    virtual void GameStart(int stage_key, OnResult resultfunc) = 0;
    /// Ends the started game. Answers its GameInfoPacket, or null when none was started.
    virtual void GameResult(int stage_key, bool isClear, int remainTime, int rewardCoin, OnResult resultfunc) = 0;
    /// Spends a coin price; money or an ad the caller has seen to. Answers a ShopInfoPacket, on failure too.
    virtual void BuyShop(int shop_key, OnResult resultfunc) = 0;
    /// Opens a box, once. Answers a RewardInfoPacket.
    virtual void ReceiveLevelUpReward(int levelupReward_key, bool isAd, OnResult resultfunc) = 0;
    /// ReceiveReward, for the service's own purchases and rewards.
    virtual void _ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) = 0;
    /// Draws and grants a reward, and answers `p`; Packet_Achievement is not answered.
    virtual void ReceiveReward(int reward_key, msReward_Reason reason, PacketPtr p, OnResult resultfunc) = 0;
    virtual void SetSkin(int skinKey, OnResult resultfunc) = 0;
    /// Moves the calendar on, at most once a day. Answers a CumulativeLoginPacket, on failure too.
    virtual void UpdateCumulativeLogin(OnResult resultfunc) = 0;
    virtual void ChangeProfile(const std::string& nickname, const std::string& profilePhotoKey,
                               OnResult resultfunc) = 0;

protected:
    /// Calls `resultfunc` if there is one.
    static void Answer(const OnResult& resultfunc, const PacketPtr& p, bool success);
    /// A new draw, unless the packet of an event reward brings the rows that the player was shown.
    static RewardRows RowsToGrant(int reward_key, msReward_Reason reason, const PacketPtr& p);
    /// Puts granted rows where the reason says, and answers success unless it is one that is not answered.
    static void AnswerReward(const RewardRows& rows, msReward_Reason reason, const PacketPtr& p,
                             const OnResult& resultfunc);
};

/// The service in use: short for NetManager::Instance().PlayerDataStream.
msPlayerDataStream& PlayerData();

}  // namespace mivo
