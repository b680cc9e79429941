// The player-data service for a request server. No such server exists yet, so all it does is to ask for a login.
#pragma once

#include "data/player/player_data_stream.h"

namespace mivo {

/// The requests that such a server would take.
class msPacketHandler {
public:
    /// Answers a LoginPacket.
    void Login(NetCallback cb);
    /// These two answer a GameInfoPacket.
    void GameStart(int stage_key, int character_id, NetCallback cb);
    void GameResult(NetCallback cb);
};

/// It never answers.
class msPlayerDataStream_Server final : public msPlayerDataStream {
public:
    void Login(const std::string&, OnResult) override {
        _packetHandler.Login([](msPacketBase&) {});
    }
    void UpdateStamina(OnResult) override {}
    void GameStart(int, OnResult) override {}
    void GameResult(int, bool, int, int, OnResult) override {}
    void BuyShop(int, OnResult) override {}
    void ReceiveLevelUpReward(int, bool, OnResult) override {}
    void _ReceiveReward(int, msReward_Reason, PacketPtr, OnResult) override {}
    void ReceiveReward(int, msReward_Reason, PacketPtr, OnResult) override {}
    void SetSkin(int, OnResult) override {}
    void UpdateCumulativeLogin(OnResult) override {}
    void ChangeProfile(const std::string&, const std::string&, OnResult) override {}

private:
    msPacketHandler _packetHandler;
};

}  // namespace mivo
