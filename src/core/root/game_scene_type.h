// The game's scenes. A member's value is the scene's index.
#pragma once

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(E_GAME_SCENE_TYPE, Scene_Logo, Scene_Title, Scene_Login, Scene_Main, Count);

}  // namespace mivo
