// The form in which the player state holds a moment.
#pragma once

#include <cstdint>

#include "base/clock.h"

namespace mivo {

/// Ticks of 100 ns since the year 1 in the low 62 bits, with bit 62 set for UTC. 0 stands for no date.
using PackedDate = std::int64_t;

namespace packed_date {
constexpr std::int64_t UtcFlag = std::int64_t{1} << 62;
constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t UnixEpochMilliseconds = 62'135'596'800'000;
}  // namespace packed_date

inline PackedDate PackDate(UtcTime time) {
    using namespace packed_date;
    return (ToUnixMilliseconds(time) + UnixEpochMilliseconds) * TicksPerMillisecond | UtcFlag;
}

inline UtcTime UnpackDate(PackedDate date) {
    using namespace packed_date;
    return FromUnixMilliseconds((date & (UtcFlag - 1)) / TicksPerMillisecond - UnixEpochMilliseconds);
}

}  // namespace mivo
