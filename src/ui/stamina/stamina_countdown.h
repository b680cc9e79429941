// The hearts and the time to the next one, as the home page, the shop and the refill popup show them.
#pragma once

#include <optional>
#include <string>

#include "base/clock.h"

namespace mivo {

/// Made from the player's state as it is at that moment; make another when UI_UpdateGoods says that it has changed.
/// Its time is shown afresh every frame: on timers of their own, two labels open together would read a second apart.
class StaminaCountdown {
public:
    StaminaCountdown();

    bool IsUnlimited() const { return _isUnlimited; }
    /// The number of hearts, or the sign for endless.
    std::string CountText() const;
    /// What is left of the unlimited window or of the wait for the next heart; the word for full when no clock runs.
    std::string TimeText() const;
    /// A clock ran and has run out: it is time for UpdateStamina.
    bool IsDue() const;

private:
    int _stamina;
    bool _isUnlimited;
    std::optional<UtcTime> _end;
};

}  // namespace mivo
