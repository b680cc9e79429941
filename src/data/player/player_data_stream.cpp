/*
 * Holds the steps shared by the services that grant rewards: RowsToGrant picks the rows, and
 * AnswerReward puts them into the packet and runs the callback. PlayerData gives callers the
 * service that NetManager holds.
 */
#include "data/player/player_data_stream.h"

#include <stdexcept>

#include "core/net/net_manager.h"
#include "data/data_manager.h"

namespace mivo {

void msPlayerDataStream::Answer(const OnResult& resultfunc, const PacketPtr& p, bool success) {
    if (resultfunc) resultfunc(p, success);
}

RewardRows msPlayerDataStream::RowsToGrant(int reward_key, msReward_Reason reason, const PacketPtr& p) {
    // For the other reasons a list already in the packet is passed over, and a new draw is made.
    const auto shown = reason == msReward_Reason::Packet_RemainTimeEvent ? PacketAs<RewardInfoPacket>(p) : nullptr;
    if (shown && !shown->list_RewardGroup.empty()) return shown->list_RewardGroup;
    return DataManager::Instance().GetReceiveRewardByRewardKey(reward_key);
}

void msPlayerDataStream::AnswerReward(const RewardRows& rows, msReward_Reason reason, const PacketPtr& p,
                                      const OnResult& resultfunc) {
    using enum msReward_Reason;
    switch (reason) {
        // Leaves the method and not just the switch, so the Answer at the end is skipped.
        case Packet_Achievement: return;
        case Packet_GameResult:
            if (const auto game = PacketAs<GameInfoPacket>(p)) game->list_RewardGroup = rows;
            break;
        case Packet_BuyStamina:
        case Packet_TimeExtention:
        case Packet_LevelUpReward:
            if (const auto reward = PacketAs<RewardInfoPacket>(p)) reward->list_RewardGroup = rows;
            break;
        default: break;
    }
    Answer(resultfunc, p, true);
}

msPlayerDataStream& PlayerData() {
    const auto& stream = NetManager::Instance().PlayerDataStream;
    // Throwing here lets callers use the reference without a null check.
    if (!stream) throw std::logic_error("No player-data service has been set up");
    return *stream;
}

}  // namespace mivo
