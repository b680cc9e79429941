/*
 * Derives one state from the press, the control's own setting and the groups above it, and shows
 * it as a tint on the target. Whatever changes one of these calls RefreshState, which works the
 * state out anew.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

namespace mivo {

void Control::Describe(Fields& fields) {
    fields.Value("interactable", _interactable);
    fields.Value("reach", reach);
    fields.Link("target", target);
    fields.Value("pressedColor", pressedColor);
    fields.Value("disabledColor", disabledColor);
}

bool Control::CatchesTouch(Vec2 point) const {
    const Rect& rect = GetTransform().LocalRect();
    // With a reach of 10, a side from 0 to 100 catches touches from -10 to 110.
    return Rect{rect.min - reach, rect.max + reach}.Contains(point);
}

void Control::OnPress(const PointerEvent&) {
    _pressed = true;
    RefreshState();
}

void Control::OnRelease(const PointerEvent&) {
    _pressed = false;
    RefreshState();
}

void Control::OnDisable() {
    // Releases go to running components only, so a control disabled under a finger must forget the
    // press here or it would come back pressed.
    _pressed = false;
    RefreshState();
}

bool Control::IsInteractable() const {
    // The walk begins at the control's own object. One enabled group that is locked is enough; a
    // disabled group has no say.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

void Control::RefreshState() {
    if (IsInteractable()) return ShowState(_pressed ? ControlState::Pressed : ControlState::Normal);
    // Unlocking the control while the finger is still down therefore shows Normal, not Pressed.
    _pressed = false;
    ShowState(ControlState::Disabled);
}

void Control::ShowState(ControlState state) {
    if (!target) return;
    switch (state) {
        case ControlState::Normal: target->tint = {}; break;
        case ControlState::Pressed: target->tint = pressedColor; break;
        case ControlState::Disabled: target->tint = disabledColor; break;
    }
}

}  // namespace mivo
