// How stamina comes back while the local service keeps it.
#pragma once

#include <chrono>

#include "data/player/packed_date.h"

namespace mivo {

struct StaminaGauge {
    int points = 0;
    /// When the running period began; 0 while none runs.
    PackedDate periodStart = 0;

    bool operator==(const StaminaGauge&) const = default;
};

/// Adds a point for each whole period gone by, and carries the rest of the time over. A gauge that is short of points
/// and has no clock gets one point and starts it. A full gauge has no clock.
StaminaGauge RefillStamina(StaminaGauge gauge, UtcTime now, int maxPoints, std::chrono::seconds period);

}  // namespace mivo
