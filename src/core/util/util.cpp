#include "core/util/util.h"

#include "base/calendar.h"

namespace mivo::Util {

std::int64_t GenerateUniqueID() {
    constexpr int RandomBytes = 16;
    constexpr std::int64_t TimeSpan = 1'000'000'000;

    std::int64_t sum = 1;
    for (int i = 0; i < RandomBytes; ++i) sum += GameRandom().Range(0, 256) + 1;
    // The clock counts milliseconds; the three digits below them are as good as random anyway.
    const std::int64_t microseconds =
        LocalTime(Clock::UtcNow()).time_since_epoch().count() * 1000 + GameRandom().Range(0, 1000);
    return (microseconds % TimeSpan + TimeSpan) % TimeSpan + sum;
}

}  // namespace mivo::Util
