// Who is playing, for the code that lies below the player's state.
#pragma once

#include <cstdint>
#include <functional>

namespace mivo {

/// 0 until somebody has signed in.
std::int64_t SignedInUid();

/// The player's state calls this when it is made.
void SetSignedInUidSource(std::function<std::int64_t()> source);

}  // namespace mivo
