/*
 * Turns the device's touches and wheel into calls on the handlers of scene objects. Once in each
 * input phase every touch is routed: its beginning finds the targets by a hit test, and they stay
 * with that finger until it lifts, wherever it moves. Movement past a threshold turns a press into
 * a drag, which can take the press away from another object. Lifting ends what was begun and may
 * add a click.
 */
#include "engine/widgets/pointer_router.h"

#include "base/per_run.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/raycaster.h"

namespace mivo {

namespace {

/// The nearest object, from `object` upward, with a running Handler.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Tell(SceneObject* object, void (Handler::*hook)(Parameter), const Argument& argument) {
    // A finger may have no target, so callers pass theirs on unchecked.
    if (!object) return;
    // A copy, as a handler may add components to its object.
    const std::vector components(object->Components().begin(), object->Components().end());
    for (const auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        // Asked just before each call, as an earlier handler may have stopped this component.
        if (handler && component->IsRunning()) RunGuarded([&] { (handler->*hook)(argument); });
    }
}

/// A button shrinks while it is pressed, away from a finger on its edge, so a spot a little further in counts too.
bool IsOver(const SceneObject& target, Vec2 position) {
    constexpr float Inward = 0.06f;
    const Vec2 pivot = View::Current().WorldToScreen(target.GetTransform().Position());
    // The search upward lets a hit on a child, such as a button's label, count for the button. A
    // child with a press handler of its own does not.
    const auto reaches = [&](Vec2 spot) { return NearestWith<PressHandler>(HitTest(spot)) == &target; };
    // A spot 100 pixels from the pivot is tried again at 94.
    return reaches(position) || reaches(Lerp(position, pivot, Inward));
}

}  // namespace

PointerRouter& PointerRouter::Current() {
    return PerRun<PointerRouter>();
}

PointerRouter::PointerRouter() {
    World::Current().On(FramePhase::Input).Add(this, [this] { RouteFrame(); });
}

void PointerRouter::RouteFrame() {
    const Input& input = Device::Current().input;
    for (const Touch& touch : input.Touches()) Route(touch);
    if (const WheelEvent& wheel = input.Wheel(); wheel.turn != Vec2(0)) {
        Tell(NearestWith<DragHandler>(HitTest(wheel.position)), &DragHandler::OnWheel, wheel.turn);
    }
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A finger number that begins again replaces its old entry.
        _fingers.insert_or_assign(touch.finger, Press(touch.position));
        return;
    }
    const auto found = _fingers.find(touch.finger);
    // A finger whose beginning was not routed here has no targets, so it is ignored.
    if (found == _fingers.end()) return;
    // The last touch event may bring a new position too, so it moves the finger before the lift
    // looks at what lies under it.
    Move(found->second, touch.position);
    // The finger leaves the map before its handlers run, so its targets are no longer held by
    // then.
    if (touch.IsOver()) Lift(_fingers.extract(found).mapped(), touch.phase == TouchPhase::Ended);
}

PointerRouter::Finger PointerRouter::Press(Vec2 position) const {
    SceneObject* hit = HitTest(position);
    Finger finger{.event = {.position = position, .pressPosition = position, .pressed = hit},
                  .pressTarget = NearestWith<PressHandler>(hit),
                  .dragTarget = NearestWith<DragHandler>(hit)};
    // What one finger holds, a second cannot take.
    for (const auto& [number, other] : _fingers) {
        // The press and the drag are compared apart: a second finger on another button in the same
        // list can press that button but not drag the list.
        if (other.pressTarget.Get() == finger.pressTarget.Get()) finger.pressTarget = nullptr;
        if (other.dragTarget.Get() == finger.dragTarget.Get()) finger.dragTarget = nullptr;
    }
    Tell(finger.pressTarget, &PressHandler::OnPress, finger.event);
    Tell(finger.dragTarget, &DragHandler::OnDragPossible, finger.event);
    return finger;
}

void PointerRouter::Move(Finger& finger, Vec2 position) const {
    PointerEvent& event = finger.event;
    // The exchange stores the new position and returns the old: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    if (!event.dragging) {
        const float unit = View::Current().PixelsPerUnit();
        const float toDrag = _dragPixels ? static_cast<float>(*_dragPixels) : DragThreshold * unit;
        // Measured from where the finger came down, so slow movement adds up. Without a drag
        // target the tap tolerance applies, and passing it only marks the event as dragging.
        if (glm::distance(position, event.pressPosition) < (finger.dragTarget ? toDrag : TapTolerance * unit)) return;
        event.dragging = true;
        Tell(finger.dragTarget, &DragHandler::OnBeginDrag, event);
        // An object that takes both keeps its press and can still be clicked after a drag. Another
        // object is released here and emptied from the finger, so Lift neither releases it twice
        // nor clicks it.
        if (finger.dragTarget && finger.dragTarget.Get() != finger.pressTarget.Get()) {
            Tell(std::exchange(finger.pressTarget, nullptr), &PressHandler::OnRelease, event);
        }
    }
    Tell(finger.dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Lift(const Finger& finger, bool mayClick) {
    // Asked before the release, which may change what lies under the finger.
    const bool clicks = mayClick && finger.pressTarget && IsOver(*finger.pressTarget, finger.event.position);
    // A cancelled touch gets its release too, but no click.
    Tell(finger.pressTarget, &PressHandler::OnRelease, finger.event);
    if (clicks) Tell(finger.pressTarget, &PressHandler::OnClick, finger.event);
    // Sent only after a drag has begun, so it pairs with OnBeginDrag; OnDragPossible alone has no
    // matching end.
    if (finger.event.dragging) Tell(finger.dragTarget, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace mivo
