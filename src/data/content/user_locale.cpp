/*
 * Fills _country from the device's facts in one source and from the player's saved language in the
 * other.
 */
#include "data/content/user_locale.h"

#include "data/player/player_info.h"
#include "engine/device/device.h"

namespace mivo {

void CheckUserLocale_AOS::Init() {
    _country = Device::Current().facts.country;
}

void CheckUserLocale_Editor::Init() {
    _country = msPlayerInfo::Instance()._user_language;
}

}  // namespace mivo
