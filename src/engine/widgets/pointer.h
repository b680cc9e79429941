// What a component implements to hear of touches.
//
// A touch hits the topmost TouchArea. From that object upward, the first with a running PressHandler takes the press
// and the first with a running DragHandler takes the drag; every such handler on the object is called.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace mivo {

class SceneObject;
class Transform;

/// Positions are window pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    /// The movement in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The finger has left the spot where it came down.
    bool dragging = false;
    /// The object that it came down on.
    Ref<SceneObject> pressed;

    Vec2 WorldPosition() const;
    /// Measured from the pivot of `space`.
    Vec2 PositionIn(const Transform& space) const;
};

class TouchArea {
public:
    virtual ~TouchArea() = default;
    /// The point is in the object's local space.
    virtual bool CatchesTouch(Vec2 point) const = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(const PointerEvent&) {}
    /// The finger lifted, or another object began to drag with it.
    virtual void OnRelease(const PointerEvent&) {}
    /// After OnRelease, when the finger lifted over the object that it pressed.
    virtual void OnClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger came down, which may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moved, the one in which the drag began included.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// In notches; y is positive away from the player.
    virtual void OnWheel(Vec2 /*turn*/) {}
};

}  // namespace mivo
