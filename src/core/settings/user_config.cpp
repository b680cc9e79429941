/*
 * Keeps players' settings apart by adding the signed-in id to each key before GameConfig sees it.
 */
#include "core/settings/user_config.h"

#include "core/settings/game_config.h"
#include "core/settings/signed_in_player.h"

namespace mivo::UserConfig {
namespace {

// For player 42 "Volume" becomes "Volume_42"; before sign-in it is "Volume_0".
std::string NameOf(std::string_view key) {
    return fmt::format("{}_{}", key, SignedInUid());
}

}  // namespace

void Set(std::string_view key, std::string_view value, bool isAutoSave) {
    GameConfig::Set(NameOf(key), value);
    if (isAutoSave) GameConfig::Save();
}

std::string Get(std::string_view key) {
    return GameConfig::Get(NameOf(key)).value_or("");
}

void Delete(std::string_view key) {
    GameConfig::Delete(NameOf(key));
}

}  // namespace mivo::UserConfig
