/*
 * Keeps the two sound options as texts in UserConfig. They are read afresh at each question, so
 * there is no second copy to keep in step. Switching the music also stops or starts it.
 */
#include "base/strings.h"
#include "core/settings/user_config.h"
#include "ui/sound/sound_manager.h"

namespace mivo {
namespace {

bool IsOn(UserConfigKey option) {
    const std::string text = UserConfig::Get(option);
    // An option that is not set counts as on. Case and outer blanks do not matter; any other text
    // is off.
    return text.empty() || ToLower(Trim(text)) == "true";
}

void SwitchOver(UserConfigKey option) {
    UserConfig::Set(option, IsOn(option) ? "False" : "True", true);
}

SOUND_LIST MusicFor(StageInPlay stage) {
    if (stage == StageInPlay::None) return SOUND_LIST::BGM_Lobby;
    return stage == StageInPlay::Bonus ? SOUND_LIST::BGM_InGame_Bonus : SOUND_LIST::BGM_InGame;
}

}  // namespace

void SoundManager::SetInitialOptions() {
    for (const UserConfigKey option : {UserConfigKey::UI_OptionMusicOn, UserConfigKey::UI_OptionSoundOn}) {
        if (UserConfig::Get(option).empty()) UserConfig::Set(option, "true", true);
    }
}

bool SoundManager::GetBGMOption() const {
    return IsOn(UserConfigKey::UI_OptionMusicOn);
}

bool SoundManager::GetEFXOption() const {
    return IsOn(UserConfigKey::UI_OptionSoundOn);
}

void SoundManager::SetBGMOption() {
    SwitchOver(UserConfigKey::UI_OptionMusicOn);
    // The option is switched before this, because PlayMusic refuses to play while it is off.
    if (!GetBGMOption()) return StopBGMSound(true);
    PlayBGMSound(MusicFor(_stageInPlay ? _stageInPlay() : StageInPlay::None));
}

void SoundManager::SetEFXOption() {
    SwitchOver(UserConfigKey::UI_OptionSoundOn);
}

}  // namespace mivo
