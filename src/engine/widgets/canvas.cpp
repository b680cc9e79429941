/*
 * Works out the drawing order of a branch through its nested canvases, keeps a root canvas as
 * large as the view, and lets a group lock the controls below it.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/widgets/control.h"

namespace mivo {

MIVO_COMPONENT(Canvas);
MIVO_COMPONENT(CanvasGroup);
MIVO_COMPONENT(RectMask);

void Canvas::Describe(Fields& fields) {
    fields.Value("order", _order);
    fields.Value("layer", _layer);
}

void Canvas::PassDown(DrawState& state) const {
    if (!OverridesOrder() && !IsRoot()) return;
    // Each part falls back by itself: with only an order of 5 given, the inherited layer stays.
    state.order = {_layer.value_or(state.order.layer), _order.value_or(state.order.order)};
}

Canvas* Canvas::Enclosing() const {
    // The search starts at the parent, so that a canvas is not found as its own encloser, which
    // would make Root recurse without end.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParents<Canvas>() : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->Root() : *this;
}

DrawOrder Canvas::EffectiveOrder() const {
    DrawState state;
    // The outer result comes first, as it is what PassDown then overrides or leaves.
    if (const Canvas* enclosing = Enclosing()) state.order = enclosing->EffectiveOrder();
    PassDown(state);
    return state.order;
}

void Canvas::FitView() {
    if (IsRoot()) GetTransform().SetSizeDelta(View::Current().WorldSize());
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Value("alpha", alpha);
    fields.Value("interactable", _interactable);
    fields.Value("blocksTouches", blocksTouches);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    // The new setting is already stored, as each control reads it back through IsInteractable.
    for (Control* control : Object().GetComponentsInChildren<Control>()) control->RefreshState();
}

}  // namespace mivo
