/*
 * Scrolls by moving a camera over the content instead of moving the content. A drag begins once
 * the finger has gone far enough, and is then either followed here or handed to the parent scroll
 * until it ends. Late in each frame the velocity is taken from the drag or, with no finger down,
 * spent on coasting. Both paths measure how far the edges are overrun, so the bounds are refreshed
 * before them and after each move.
 */
#include "ui/widgets/ui_scroll.h"

#include "engine/render/camera.h"
#include "ui/widgets/ui_scroll_rect.h"

namespace mivo {

MIVO_COMPONENT(UI_Scroll);

namespace {

constexpr float EdgeGive = 0.25f;
/// How quickly, a second, the velocity takes on the finger's.
constexpr float VelocityResponse = 10;

}  // namespace

void UI_Scroll::Describe(Fields& fields) {
    UIMonoBase::Describe(fields);
    fields.Link("camera", _scrollCamera);
    fields.Link("content", _content);
    fields.Link("view", _viewRect);
    fields.Link("parent", _scrollParent);
    fields.Value("horizontal", _isScrollHorizontal);
    fields.Value("vertical", _isScrollVertical);
    fields.Value("inertia", _isInherita);
    fields.Value("elasticity", _elasticity);
    fields.Value("deceleration", _decelerationRate);
}

Transform* UI_Scroll::scrollTransform() const {
    return _scrollCamera ? &_scrollCamera->GetTransform() : nullptr;
}

void UI_Scroll::OnDisable() {
    UIMonoBase::OnDisable();
    // Also ends a drag that was handed to the parent, which would otherwise not hear of its end.
    OnEndDrag({});
    StopMovement();
}

Vec2 UI_Scroll::PointerInWindow(const PointerEvent& event) const {
    // A copy of the view, so changing its centre does not move the camera.
    View view =
        (_scrollParent && _scrollParent->_scrollCamera ? _scrollParent->_scrollCamera : _scrollCamera)->GetView();
    // Seen from where the camera is now, a finger at rest would seem to move with every step that it caused.
    view.centre = Vec2(0);
    return viewRect().WorldToLocal(view.ScreenToWorld(event.position));
}

void UI_Scroll::OnDrag(const PointerEvent& event) {
    if (!IsRunning() || !_content || !_scrollCamera || _isLockDragging) return;
    if (!_isDragging) {
        if (glm::distance(event.pressPosition, event.position) >= ScrollDecisionDistance) BeginDrag(event);
    } else if (!_isFixedScrollParent) {
        FollowPointer(event);
    } else if (_scrollParent) {
        _scrollParent->OnDrag(event);
    }
}

void UI_Scroll::BeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Decided once for each drag, from this event's movement: (8, 3) goes to the parent, while
    // equal parts stay here.
    _isFixedScrollParent = _scrollParent && std::abs(event.delta.x) > std::abs(event.delta.y);
    if (_isFixedScrollParent) return;
    UpdateBounds();
    _contentStartPosition = scrollTransform()->AnchoredPosition();
    _pointerStartLocalCursor = PointerInWindow(event);
}

void UI_Scroll::FollowPointer(const PointerEvent& event) {
    UpdateBounds();
    // The camera goes against the finger: from 100, a finger that has moved by 30 gives 70.
    // Counting from the start of the drag keeps errors from adding up.
    Vec2 position = _contentStartPosition - (PointerInWindow(event) - _pointerStartLocalCursor);
    const Vec2 offset = OffsetAfter(position - scrollTransform()->AnchoredPosition());
    for (const int axis : {0, 1}) {
        // Takes back the whole overrun and leaves only the damped part: if 40 were damped to 10,
        // the position would get 30 back.
        position[axis] += offset[axis] - RubberBand(offset[axis], _viewBounds.Size()[axis], EdgeGive);
    }
    SetScrollAnchoredPosition(position);
}

void UI_Scroll::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_isFixedScrollParent, false) && _scrollParent) _scrollParent->OnEndDrag(event);
    _isDragging = false;
}

void UI_Scroll::OnClick(const PointerEvent&) {
    if (!_isDragging) _onClickListener.Raise();
}

void UI_Scroll::SetScrollAnchoredPosition(Vec2 position) {
    Transform* moved = scrollTransform();
    if (!moved) return;
    // An axis whose factor is 0 keeps its old value: with (0, 1), going from (10, 20) to (50, 60)
    // ends at (10, 60).
    moved->SetAnchoredPosition(position * Axes() + moved->AnchoredPosition() * (1.f - Axes()));
    UpdateBounds();
}

void UI_Scroll::UpdateBounds() {
    // Callers must have made sure that there is a camera.
    Transform& moved = *scrollTransform();
    // The camera's transform takes the content's size, so its rectangle can stand for the content
    // in the bounds below.
    if (_content) moved.SetSize(_content->Size());
    _viewBounds = viewRect().LocalRect();
    const Rect bounds = (viewRect().ToWorld().Inverse() * moved.ToWorld()).Bounds(moved.LocalRect());
    _contentBounds = GrownToView(bounds, moved.Pivot(), _viewBounds.Size());
}

Vec2 UI_Scroll::OffsetAfter(Vec2 move) const {
    return EdgeOffset(_viewBounds, {_contentBounds.min + move, _contentBounds.max + move}) * Axes();
}

void UI_Scroll::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!_scrollCamera || !_content || seconds <= 0) return;
    UpdateBounds();
    if (!_isDragging) {
        Coast(seconds);
    } else if (_isInherita) {
        const Vec2 fingerSpeed = (scrollTransform()->AnchoredPosition() - _prevPosition) / seconds;
        // At 0.02 seconds a frame the velocity goes 0.2 of the way to the finger's, from 0 to 100
        // for 500. The clamp keeps frames longer than 0.1 seconds from overshooting.
        _velocity = Lerp(_velocity, fingerSpeed, Clamp01(VelocityResponse * seconds));
    }
    // Stored after coasting too, so that the first frame of a drag measures only its own movement.
    _prevPosition = scrollTransform()->AnchoredPosition();
}

void UI_Scroll::Coast(float seconds) {
    const Vec2 offset = OffsetAfter(Vec2(0));
    // At rest within the edges nothing is written to the camera.
    if (offset == Vec2(0) && _velocity == Vec2(0)) return;
    const Glide glide{.elasticity = _elasticity, .deceleration = _decelerationRate, .inertia = _isInherita};
    Vec2 position = scrollTransform()->AnchoredPosition();
    for (const int axis : {0, 1}) position[axis] = glide.Step(position[axis], offset[axis], _velocity[axis], seconds);
    SetScrollAnchoredPosition(position);
}

}  // namespace mivo
