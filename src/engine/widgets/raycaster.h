// Finding what a touch lands on.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

/// Lets the widgets on and below its object catch touches, nested canvases included. Disabled, it shuts them out.
class Raycaster : public Component {
protected:
    void OnEnable() override;
};

/// The topmost object that catches a touch at that point (window pixels from the bottom left), or null.
SceneObject* HitTest(Vec2 screenPoint);

}  // namespace mivo
