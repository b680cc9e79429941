/*
 * Copies the hearts and the end of the running clock once, then measures that end against the
 * present time at each call. An unlimited window goes before the wait for a heart.
 */
#include "ui/stamina/stamina_countdown.h"

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "ui/util/ui_util.h"

namespace mivo {

StaminaCountdown::StaminaCountdown() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    _stamina = player.Stamina;
    _isUnlimited = player.StaminaUnlimitedInfo.endTime != 0;
    if (_isUnlimited) {
        _end = UnpackDate(player.StaminaUnlimitedInfo.endTime);
    } else if (player.StartRefillStaminaTime != 0) {
        // With a start at 12:00:00 and a refill time of 600 seconds, the end is 12:10:00. Without
        // a start, _end stays empty and IsDue is false.
        _end = UnpackDate(player.StartRefillStaminaTime) + std::chrono::seconds(Tuning().StaminaRefillTime);
    }
}

std::string StaminaCountdown::CountText() const {
    return _isUnlimited ? "∞" : std::to_string(_stamina);
}

std::string StaminaCountdown::TimeText() const {
    if (!_end) return GameText("Text_Stamina_Max");
    return UIUtil::ConvertTimeSpanToString(*_end - GlobalObject::p_Instance().p_UtcNow(), _isUnlimited);
}

bool StaminaCountdown::IsDue() const {
    return _end && *_end <= GlobalObject::p_Instance().p_UtcNow();
}

}  // namespace mivo
