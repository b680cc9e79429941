// Settings that each player on a device has for themselves.
#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(UserConfigKey, Platform_UserId, UI_NewSkinIcon, UI_OptionMusicOn, UI_OptionSoundOn, Count);

namespace UserConfig {

void Set(std::string_view key, std::string_view value, bool isAutoSave);
/// Empty when absent.
std::string Get(std::string_view key);
void Delete(std::string_view key);

inline void Set(UserConfigKey key, std::string_view value, bool isAutoSave) {
    Set(EnumName(key), value, isAutoSave);
}

inline std::string Get(UserConfigKey key) {
    return Get(EnumName(key));
}

inline void Delete(UserConfigKey key) {
    Delete(EnumName(key));
}

}  // namespace UserConfig
}  // namespace mivo
