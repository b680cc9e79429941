// Where a scene object is: its position, turn and scale, and its layout rectangle within its parent's.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace mivo {

class SceneObject;

/// Everything that places an object, as a value. The anchors are fractions of the parent's rectangle; the object's
/// size is that of the box between them plus `sizeDelta`, and its pivot lies `position` from the same point of that
/// box.
struct Placement {
    Vec2 position{0};
    Vec2 sizeDelta{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 scale{1};
    /// Degrees anticlockwise.
    float rotation = 0;
};

class Transform : public Tracked {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }
    Transform* Parent() const;

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _placement.position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// The pivot in the world.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return _placement.scale; }
    void SetScale(Vec2 scale) { Change(_placement.scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const { return {glm::length(ToWorld().x), glm::length(ToWorld().y)}; }
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees);

    Vec2 AnchoredPosition() const { return _placement.position; }
    void SetAnchoredPosition(Vec2 position) { Change(_placement.position, position); }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { Change(_placement.sizeDelta, sizeDelta); }
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return _placement.position - _placement.sizeDelta * _placement.pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _placement.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    /// The layout rectangle, measured from the pivot.
    const Rect& LocalRect() const { return Resolved()._rect; }
    /// The smallest upright rectangle of the world around the layout rectangle.
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    const Affine& ToWorld() const { return Resolved()._toWorld; }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

private:
    friend class SceneObject;

    Vec2 AnchorPoint() const;
    void Change(Vec2& part, Vec2 value);
    void Invalidate();
    void Resolve() const;
    const Transform& Resolved() const {
        if (_stale) Resolve();
        return *this;
    }

    SceneObject& _object;
    Placement _placement;
    mutable Affine _toWorld;
    mutable Rect _rect;
    mutable bool _stale = true;
};

}  // namespace mivo
