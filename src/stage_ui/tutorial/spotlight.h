// Lifts the object of a tutorial step above the overlay, marks it with a hand and a frame, and puts it all back.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_state.h"
#include "engine/scene/ref.h"

namespace mivo {

class Canvas;
class SceneObject;
class UIBase;

class Spotlight {
public:
    /// The children of a highlighted object at which the markers stand.
    static constexpr std::string_view TutorialHandPosition = "hand_position";
    static constexpr std::string_view TutorialOutlinePosition = "outline_position";

    /// The stage panel's profile is lifted too, so that Mivo seems to do the talking.
    void Shine(UIBase& screen, SceneObject& object, std::string_view tutorialKey, bool inputAll);
    void Restore();

private:
    struct Lifted {
        Ref<Canvas> canvas;
        /// Nothing for a canvas that drew with its parent, or was added for the occasion.
        std::optional<DrawOrder> ownOrder;
    };

    void Lift(SceneObject& object);
    SceneObject& AddMarker(std::string_view name, SceneObject& anchor);

    Ref<UIBase> _TargetUI;
    std::vector<Lifted> _lifted;
    std::vector<Ref<SceneObject>> _markers;
};

}  // namespace mivo
