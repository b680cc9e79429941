// Marks the game data's place in a scene. It has no work of its own.
#include "engine/scene/component.h"

namespace mivo {

class msSettingControl_GameData : public Component {};

MIVO_COMPONENT(msSettingControl_GameData);

}  // namespace mivo
