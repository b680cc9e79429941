// Gives the layers below what they need of the online services.
#pragma once

namespace mivo {

/// Makes the live player-data service the one in use, and offers the rewarded ads. Comes before the first scene.
void ConnectOnlineServices();

}  // namespace mivo
