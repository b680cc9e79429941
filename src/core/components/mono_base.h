// The base of the game's components.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

class MonoBase : public Component {
public:
    Transform& transform() const { return GetTransform(); }
    /// Its object and all that object's ancestors are switched on. Like the next, false once it has been destroyed.
    bool IsActive() const { return GetLife().IsAlive() && Object().IsActive(); }
    bool IsActiveSelf() const { return GetLife().IsAlive() && Object().IsActiveSelf(); }

protected:
    MonoBase() = default;
};

}  // namespace mivo
