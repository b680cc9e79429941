/*
 * Sends the login, game-start and game-result requests through NetManager, each with a new packet
 * of its answer's type and the caller's callback.
 */
#include "data/player/request_data_stream.h"

#include "core/net/net_manager.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"

namespace mivo {

void msPacketHandler::Login(NetCallback cb) {
    NetManager::Instance().Send("user/Login", std::move(cb), std::make_shared<LoginPacket>(),
                                {{"clientid", Device::Current().facts.uniqueId}});
}

void msPacketHandler::GameStart(int stage_key, int character_id, NetCallback cb) {
    // The player is named by Uid, which PlayerState starts at 1, so a login has to fill it in
    // first.
    NetManager::Instance().Send(
        "game/GameStart", std::move(cb), std::make_shared<GameInfoPacket>(),
        {{"userid", msPlayerInfo::Instance().Uid}, {"stage", stage_key}, {"character", character_id}});
}

void msPacketHandler::GameResult(NetCallback cb) {
    NetManager::Instance().Send("game/GameResult", std::move(cb), std::make_shared<GameInfoPacket>(),
                                {{"userid", msPlayerInfo::Instance().Uid}});
}

}  // namespace mivo
