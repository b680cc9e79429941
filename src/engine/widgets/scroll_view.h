// Content that a finger moves inside a window, that glides on when released and springs back from beyond its edges.
// It catches touches in its object's rectangle. It does not clip: give the window a RectMask.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/scroll_physics.h"

namespace mivo {

class ScrollView : public Component, public TouchArea, public DragHandler {
public:
    /// The descendant named "Content" unless the template links another.
    Ref<Transform> content;
    /// Optional: the window, when it is not the view's own rectangle.
    Ref<Transform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Otherwise the content stops dead at its edges.
    bool elastic = true;
    Glide glide;
    /// The content's, in units a second.
    Vec2 velocity{0};

    Event<> onDragBegan;
    /// Raised late in each frame in which the content has moved.
    Event<> onMoved;

    void Describe(Fields& fields) override;
    bool CatchesTouch(Vec2 point) const override { return GetTransform().LocalRect().Contains(point); }
    void OnDragPossible(const PointerEvent&) override { StopGliding(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(Vec2 turn) override;

    bool IsDragging() const { return _dragging; }
    void StopGliding() { velocity = Vec2(0); }
    Transform& Window() const { return viewport ? *viewport : GetTransform(); }

    /// How far the window is along the content: (0, 0) at its bottom left, (1, 1) at its top right.
    Vec2 Fraction() const;
    void SetHorizontalFraction(float fraction) { SetFraction(0, fraction); }
    void SetVerticalFraction(float fraction) { SetFraction(1, fraction); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// In the window's space, as are all distances here.
    Rect ContentBounds() const;
    Vec2 OffsetAfter(Vec2 move) const;
    void SetFraction(int axis, float fraction);
    void Coast(float seconds);

    bool _dragging = false;
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _lastPosition{0};
};

}  // namespace mivo
