// Turns the device's touches and wheel into presses, clicks and drags, at the start of each frame.
#pragma once

#include <map>
#include <optional>

#include "engine/widgets/pointer.h"

namespace mivo {

struct Touch;

class PointerRouter : public Tracked {
public:
    /// How far a finger goes, in world units, before it drags something that can be dragged.
    static constexpr float DragThreshold = 12;
    /// The same over something that cannot: a hurried tap slides a little, and is still a tap.
    static constexpr float TapTolerance = 32;

    /// The run's router, which is at work from this call on.
    static PointerRouter& Current();
    PointerRouter();

    /// Replaces DragThreshold by so many window pixels.
    void SetDragThreshold(int pixels) { _dragPixels = pixels; }

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> dragTarget;
    };

    void RouteFrame();
    void Route(const Touch& touch);
    Finger Press(Vec2 position) const;
    void Move(Finger& finger, Vec2 position) const;
    static void Lift(const Finger& finger, bool mayClick);

    std::map<int, Finger> _fingers;
    std::optional<int> _dragPixels;
};

}  // namespace mivo
