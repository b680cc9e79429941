// Scrolling that pans a camera over content which stays where it is.
#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/scroll_physics.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Camera;

// scrollCamera(), content() and scrollParent() hand out links that may be unset, so a caller has
// to allow for null.
class UI_Scroll : public UIMonoBase, public TouchArea, public DragHandler, public PressHandler {
public:
    void Describe(Fields& fields) override;
    // Touches count anywhere in this object's own rectangle, even where viewRect() is linked to a
    // different one.
    bool CatchesTouch(Vec2 point) const override { return GetTransform().LocalRect().Contains(point); }
    // A press ends the movement at once, before it is known whether a drag or a click will follow.
    // The call is virtual, so an override of StopMovement() runs here too.
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    /// An axis that does not scroll keeps its value.
    virtual void SetScrollAnchoredPosition(Vec2 position);
    // Clears the velocity alone: neither the position nor the dragging flag changes.
    virtual void StopMovement() { _velocity = Vec2(0); }
    // Switches the whole component on or off, unlike isLockDragging(bool), which sets a flag and
    // leaves the component as it was.
    void SetEnableDrag(bool enabled) { SetEnabled(enabled); }

    Camera* scrollCamera() const { return _scrollCamera; }
    /// The camera's.
    Transform* scrollTransform() const;
    Transform* content() const { return _content; }
    // Without a link the view is this object's own transform, so the reference can be used without
    // a check.
    Transform& viewRect() const { return _viewRect ? *_viewRect : GetTransform(); }
    bool isScrollHorizontal() const { return _isScrollHorizontal; }
    bool isScrollVertical() const { return _isScrollVertical; }
    bool isInherita() const { return _isInherita; }
    bool isDragging() const { return _isDragging; }
    /// A click that was no drag.
    Event<>& onClickListener() { return _onClickListener; }

    float elasticity() const { return _elasticity; }
    void elasticity(float seconds) { _elasticity = seconds; }
    bool isLockDragging() const { return _isLockDragging; }
    void isLockDragging(bool locked) { _isLockDragging = locked; }
    UI_Scroll* scrollParent() const { return _scrollParent; }
    void scrollParent(UI_Scroll* parent) { _scrollParent = parent; }

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    // A mask of ones and zeros: multiplying a move by it drops the axis that does not scroll. With
    // only horizontal scrolling it is (1, 0), and a move of (30, 40) becomes (30, 0).
    Vec2 Axes() const { return {_isScrollHorizontal ? 1 : 0, _isScrollVertical ? 1 : 0}; }
    Vec2 PointerInWindow(const PointerEvent& event) const;
    void BeginDrag(const PointerEvent& event);
    void FollowPointer(const PointerEvent& event);
    void UpdateBounds();
    Vec2 OffsetAfter(Vec2 move) const;
    void Coast(float seconds);

    Ref<Camera> _scrollCamera;
    Ref<Transform> _content;
    Ref<Transform> _viewRect;
    bool _isScrollHorizontal = true;
    bool _isScrollVertical = true;
    bool _isInherita = true;
    /// In the window's space.
    Rect _contentBounds;
    Rect _viewBounds;
    float _elasticity = 0.135f;
    float _decelerationRate = 0.005f;
    Vec2 _pointerStartLocalCursor{0};
    Vec2 _contentStartPosition{0};
    Vec2 _velocity{0};
    Vec2 _prevPosition{0};
    bool _isDragging = false;
    bool _isLockDragging = false;
    Ref<UI_Scroll> _scrollParent;
    bool _isFixedScrollParent = false;
    Event<> _onClickListener;
};

}  // namespace mivo
