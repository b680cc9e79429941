// The way from a stage's offers to the menu's shop popup, for a player who is short of coins.
#pragma once

#include "base/enum_names.h"
#include "core/util/callback.h"

namespace mivo {

/// To the shop popup: the number of the time-out with which it reopens the time extension.
MIVO_ENUM(E_CoinShop_Sub_Type, SetTimeExtensionCount);

/// Says that more coins are needed. `openShop` runs if the player wants to get some.
void AskForCoinShop(Callback openShop);

}  // namespace mivo
