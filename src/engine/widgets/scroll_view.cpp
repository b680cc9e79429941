/*
 * Moves the content by its anchored position and keeps it covering the window. A drag notes where
 * finger and content started, and OnDrag places the content from those two points. OnLateFrame
 * then measures the speed while the finger is down, or lets Coast glide and spring back once it is
 * up. Drags, wheel and glide share OffsetAfter, which tells how far a move would overshoot an
 * edge.
 */
#include "engine/widgets/scroll_view.h"

namespace mivo {

MIVO_COMPONENT(ScrollView);

namespace {

constexpr float EdgeGive = 0.55f;
/// How quickly, a second, the velocity takes on the finger's.
constexpr float VelocityResponse = 20;
constexpr float WheelStep = 90;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.OptionalChild(content, "Content");
    fields.Link("content", content);
    fields.Link("viewport", viewport);
    fields.Value("horizontal", horizontal);
    fields.Value("vertical", vertical);
    fields.Value("elastic", elastic);
    fields.Value("inertia", glide.inertia);
    fields.Value("elasticity", glide.elasticity);
    fields.Value("deceleration", glide.deceleration);
}

void ScrollView::OnCreate() {
    if (content) _lastPosition = content->AnchoredPosition();
}

// With the flag cleared, the rest of a drag under way is ignored, even if the view is enabled
// again before the finger lifts.
void ScrollView::OnDisable() {
    _dragging = false;
    StopGliding();
}

Rect ScrollView::ContentBounds() const {
    // Composed from placements: through the world it would be lost while an ancestor is scaled to nothing.
    Affine toWindow;
    const Transform* step = content;
    // Climbs from the content to the window, putting each parent's placement in front. Running out
    // of parents means that the window is no ancestor; the result is then in world space, and the
    // window's inverse brings it back.
    for (; step && step != &Window(); step = step->Parent()) {
        toWindow = Affine::Of(step->LocalPosition(), step->Rotation(), step->Scale()) * toWindow;
    }
    if (!step) toWindow = Window().ToWorld().Inverse() * toWindow;
    return GrownToView(toWindow.Bounds(content->LocalRect()), content->Pivot(), Window().Size());
}

Vec2 ScrollView::OffsetAfter(Vec2 move) const {
    const Rect bounds = ContentBounds();
    return EdgeOffset(Window().LocalRect(), {bounds.min + move, bounds.max + move}) * Axes();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning() || !content) return;
    _dragging = true;
    // From where the finger was a frame ago: on a slow frame, this one step may be the whole flick.
    _pointerStart = PointerEvent{.position = event.position - event.delta}.PositionIn(Window());
    _contentStart = content->AnchoredPosition();
    onDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !content) return;
    // Reckoned from the start of the drag, not added up frame by frame, so the content stays under
    // the finger when it returns from beyond an edge.
    Vec2 position = _contentStart + (event.PositionIn(Window()) - _pointerStart) * Axes();
    // The bounds are measured where the content is now, so the move is taken from there and not
    // from the start of the drag.
    const Vec2 offset = OffsetAfter(position - content->AnchoredPosition());
    position += offset;
    if (elastic) {
        // The position is at the edge by now, and part of the pull is given back. With a window of
        // 500, a pull of 100 beyond the edge shows as about 49.5: (1 - 1 / 1.11) * 500.
        for (const int axis : {0, 1}) position[axis] -= RubberBand(offset[axis], Window().Size()[axis], EdgeGive);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnWheel(Vec2 turn) {
    if (!content || _dragging) return;
    const Vec2 move = -turn * WheelStep * Axes();
    StopGliding();
    content->SetAnchoredPosition(content->AnchoredPosition() + move + OffsetAfter(move));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!_dragging) {
        Coast(seconds);
    } else if (glide.inertia) {
        // At 60 frames a second the velocity goes a third of the way to the finger's speed each
        // frame; from 50 ms a frame it takes it over whole. This must precede the update of
        // _lastPosition below.
        const Vec2 fingerSpeed = (content->AnchoredPosition() - _lastPosition) / seconds;
        velocity = Lerp(velocity, fingerSpeed, Clamp01(VelocityResponse * seconds));
    }
    if (std::exchange(_lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) onMoved.Raise();
}

void ScrollView::Coast(float seconds) {
    const Vec2 offset = OffsetAfter(Vec2(0));
    velocity *= Axes();
    if (offset == Vec2(0) && velocity == Vec2(0)) return;
    const Vec2 start = content->AnchoredPosition();
    Vec2 position;
    for (const int axis : {0, 1}) position[axis] = glide.Step(start[axis], offset[axis], velocity[axis], seconds);
    // One step of the glide can pass the edge; without elasticity it is taken back before it
    // shows.
    if (!elastic) position += OffsetAfter(position - start);
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::Fraction() const {
    if (!content) return Vec2(0);
    const Rect bounds = ContentBounds();
    const Vec2 hidden = bounds.Size() - Window().Size();
    const Vec2 passed = Window().LocalRect().min - bounds.min;
    // Content with nothing hidden reads as being at the left and the top. Otherwise, with 1000 of
    // content in a window of 400, a window 150 above the content's bottom gives 150 / 600 = 0.25.
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 1};
}

void ScrollView::SetFraction(int axis, float fraction) {
    if (!content) return;
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - Window().Size()[axis];
    Vec2 position = content->AnchoredPosition();
    // The reverse of Fraction: with 600 hidden, 0.25 puts the content's low edge 150 below the
    // window's.
    position[axis] += Window().LocalRect().min[axis] - fraction * hidden - bounds.min[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

}  // namespace mivo
