/*
 * Works out the regained stamina from its arguments alone, and leaves it to the caller to store
 * the result.
 */
#include "data/player/stamina_refill.h"

#include <algorithm>

namespace mivo {

StaminaGauge RefillStamina(StaminaGauge gauge, UtcTime now, int maxPoints, std::chrono::seconds period) {
    if (gauge.points >= maxPoints) return {gauge.points, 0};
    if (gauge.periodStart == 0) {
        gauge = {gauge.points + 1, PackDate(now)};
    } else {
        const UtcTime start = UnpackDate(gauge.periodStart);
        const std::int64_t missing = std::int64_t{maxPoints} - gauge.points;
        const std::int64_t periods = period.count() > 0 ? (now - start) / period : missing;
        // A clock set back gives negative periods, which count as none.
        const std::int64_t gained = std::clamp<std::int64_t>(periods, 0, missing);
        // The start moves by whole periods, not to now: with a period of 600 seconds and 1500 gone
        // by, two points are added and 300 seconds carry over.
        if (gained > 0) gauge = {static_cast<int>(gauge.points + gained), PackDate(start + gained * period)};
    }
    return {std::max(gauge.points, 0), gauge.points >= maxPoints ? 0 : gauge.periodStart};
}

}  // namespace mivo
