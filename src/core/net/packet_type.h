// The kinds of request. Their names also key the wait indicator's entries and the packets saved on the device.
#pragma once

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(msPacketType, Packet_Login, Packet_UpdateStamina, Packet_StartGame, Packet_ResultGame, Packet_BuyShop,
          Packet_ReceiveReward, Packet_SelectSkin, Packet_ChangeProfile, Packet_RemainTimeEvent, Packet_InGameUseItem,
          Packet_PlatformLogin, Packet_AdReward, Packet_CumulativeLogin);

}  // namespace mivo
