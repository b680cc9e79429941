/*
 * Derives an object's rectangle and world transform from its placement when they are asked for;
 * changes only mark it and everything below it as stale.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace mivo {

Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->GetTransform() : nullptr;
}

void Transform::SetPlacement(const Placement& placement) {
    _placement = placement;
    Invalidate();
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(Parent() ? Parent()->WorldToLocal(position) : position);
}

void Transform::SetRotation(float degrees) {
    if (std::exchange(_placement.rotation, degrees) != degrees) Invalidate();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + SizeDelta() * Pivot());
}

Vec2 Transform::AnchorPoint() const {
    return Parent() ? Parent()->LocalRect().At(glm::mix(AnchorMin(), AnchorMax(), Pivot())) : Vec2(0);
}

void Transform::Change(Vec2& part, Vec2 value) {
    if (std::exchange(part, value) != value) Invalidate();
}

void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale already.
    if (std::exchange(_stale, true)) return;
    for (SceneObject* child : _object.Children()) child->GetTransform().Invalidate();
}

void Transform::Resolve() const {
    const Transform* parent = Parent();
    // Asking the parent for its size resolves it first, so nothing fresh lies below a stale
    // transform, on which Invalidate relies. With a parent 200 wide, anchors 0.25 and 0.75 and
    // size delta 10, the width is 110.
    const Vec2 size = SizeDelta() + (parent ? parent->Size() * (AnchorMax() - AnchorMin()) : Vec2(0));
    _rect = {-size * Pivot(), size * (1.f - Pivot())};
    const Affine toParent = Affine::Of(LocalPosition(), Rotation(), Scale());
    _toWorld = parent ? parent->ToWorld() * toParent : toParent;
    _stale = false;
}

}  // namespace mivo
