// Moving and sizing the scroll view's content from code.
#include "engine/animation/smooth_damp.h"
#include "engine/render/camera.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_grid_layout_group.h"
#include "ui/widgets/ui_scroll_rect.h"

namespace mivo {

namespace {

// An automatic run counts as arrived within a thousandth of the scroll range, which is 2 units
// when the range is 2000.
constexpr float RateTolerance = 0.001f;

void SetAnchoredX(Transform& transform, float x) {
    transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
}

}  // namespace

float UI_ScrollRect::contentScroll() const {
    return content ? content->AnchoredPosition().x : 0;
}

// Content that fits the view may not be pushed to the right: 500 wide in a view of 800, an x of 40
// becomes 0. An x of zero or less is taken as it is.
void UI_ScrollRect::contentScroll(float x) {
    if (!content) return;
    SetAnchoredX(*content, x > 0 && content->Size().x <= GetTransform().Size().x ? 0 : x);
}

float UI_ScrollRect::contentScrollSize() const {
    return content ? std::max(0.f, content->Size().x - Window().Size().x) : 0;
}

// The rate is a share of contentScrollSize(): with 1200 to scroll, 0.25 puts x at 300. Without
// content the rate is only stored, unclamped.
void UI_ScrollRect::contentScrollRate(float rate) {
    _scrollRate = content ? Clamp01(rate) : rate;
    contentScroll(contentScrollSize() * _scrollRate);
}

// The flag and the goal are set before the restart, because the routine reads them. The restart
// also ends a follow routine that is running.
void UI_ScrollRect::SetAutoScrollRate(float scrollRate, bool isImmediately) {
    _isAutoScrollRate = !isImmediately;
    if (isImmediately) {
        contentScrollRate(Clamp01(scrollRate));
    } else {
        _autoScrollRate = Clamp01(scrollRate);
    }
    RestartRoutine(_ComputeContenScrollRate());
}

void UI_ScrollRect::RestartRoutine(Routine routine) {
    _positionRoutine.Stop();
    _positionRoutine = StartRoutine(std::move(routine));
}

// While no run is on, this only measures, so that _scrollRate keeps up with drags: an x of -300 in
// a range of 1200 gives 0.25.
Routine UI_ScrollRect::_ComputeContenScrollRate() {
    while (true) {
        // Taken before the step, which may clear the flag; the last step of a run therefore still
        // waits like the others.
        const bool scrolling = _isAutoScrollRate;
        if (scrolling) StepAutoScroll();
        const float size = contentScrollSize();
        _scrollRate = size > 0 ? std::abs(contentScroll()) / size : 0;
        const Wait next = scrolling ? NextFrame() : EndOfFrame();
        co_await next;
    }
}

void UI_ScrollRect::StepAutoScroll() {
    const float overhang = content ? content->Size().x - GetTransform().Size().x : 0;
    if (_scrollRate == 1 && overhang > 0) _scrollRate = std::min(1.f, contentScroll() / overhang);
    const float left = std::abs(_scrollRate - _autoScrollRate);
    if (left > 0) {
        // Covers a share of what is left, so the run slows towards its goal. At 60 frames a second
        // and speed 1 the share is 5 / 60, about 0.083; the clamp keeps a long frame from
        // overshooting.
        const float share = Clamp01(_autoScrollSpeedRate * std::max(5.f, left) * Time::Delta());
        contentScrollRate(Lerp(_scrollRate, _autoScrollRate, share));
    }
    // `left` is the distance before this step, so a run ends with the step that began within the
    // tolerance.
    _isAutoScrollRate = left >= RateTolerance;
}

void UI_ScrollRect::SetFocusChildObject(SceneObject& childObject, bool isImmediately) {
    if (!content) return;
    Transform& child = childObject.GetTransform();
    if (vertical) return FocusVertically(child);
    if (!horizontal || contentScrollSize() <= 0) return;
    const float width = child.Size().x;
    // The child's left edge in the content's space, whatever its pivot. With a window of 800, a
    // range of 1200 and the scroll at 0, a child from 900 to 1100 gives the rate (1100 - 800) /
    // 1200 = 0.25.
    const float left = UIUtil::ComputeRealLocalPositionRecursively(&child, content).x - width * child.Pivot().x;
    const float window = GetTransform().Size().x;
    if (left < contentScroll()) {
        SetAutoScrollRate(left / contentScrollSize(), isImmediately);
    } else if (left + width > contentScroll() + window) {
        SetAutoScrollRate((left + width - window) / contentScrollSize(), isImmediately);
    }
}

void UI_ScrollRect::FocusVertically(const Transform& child) {
    const Rect bounds = (Window().ToWorld().Inverse() * child.ToWorld()).Bounds(child.LocalRect());
    const float shortfall = EdgeOffset(bounds, Window().LocalRect()).y;
    StopGliding();
    content->SetAnchoredPosition(content->AnchoredPosition() - Vec2(0, shortfall));
}

// A null target keeps the one set before. Following replaces the rate routine, so _scrollRate is
// no longer measured meanwhile.
void UI_ScrollRect::SetFocusTargetObject(Transform* target, bool /*disableAriiveTarget*/, bool /*isImmediately*/) {
    if (target) _followTarget = target;
    RestartRoutine(Follow());
}

Routine UI_ScrollRect::Follow() {
    float speed = 0;
    while (true) {
        co_await EndOfFrame();
        if (!_followTarget || !content) co_return;
        // Negated, because the content moves against the target: one at x 300 within the content
        // needs the content at -300.
        const float goal = -content->WorldToLocal(_followTarget->Position()).x;
        const float size = contentScrollSize();
        const float distance = glm::distance(Vec2(goal, 0), content->AnchoredPosition());
        // About 0.083 seconds at 60 frames a second, and at most 0.2 when frames are long.
        const float smoothTime = std::min(0.2f, std::max(5.f, size > 0 ? distance / size : 0) * Time::Delta());
        // The content moves equally far to both sides of 0. The lower bound of 0 holds small
        // content in the middle and keeps the limits of the clamp in order.
        const float limit = std::max(0.f, (size - ReferenceScreen.x) / 2);
        const float x = SmoothDamp(contentScroll(), goal, speed, smoothTime, Time::Delta());
        SetAnchoredX(*content, std::clamp(x, -limit, limit));
    }
}

bool UI_ScrollRect::UpdateScroll(int scrollDir, Vec2& addValue, Component* target) {
    if (!content) return false;
    // Direction 0 moves nothing and leaves addValue alone; only the check for the ends below is
    // made.
    if (scrollDir != 0) {
        addValue = {_scrollSpeed * Time::Delta() * static_cast<float>(scrollDir), 0};
        if (target) SetAnchoredX(target->GetTransform(), target->GetTransform().AnchoredPosition().x + addValue.x);
        SetAnchoredX(*content, contentScroll() - addValue.x);
    }
    const float limit = (content->Size().x - GetTransform().Size().x) / 2;
    const float x = contentScroll();
    if (x > -limit && x < limit) return true;
    SetAnchoredX(*content, x <= -limit ? -limit : limit);
    return false;
}

void UI_ScrollRect::UpdateContentObjectSize() {
    if (!content) return;
    Vec2 size = _defaultContentSize;
    for (const SceneObject* object : content->Object().Children()) {
        const Transform& child = object->GetTransform();
        const Vec2 position = child.AnchoredPosition();
        // Takes the child's right edge as if its pivot were central, and its bottom edge from the
        // real pivot: at (300, -400), sized 200 by 100 with pivot 0.5, it needs 400 by 450.
        size = glm::max(size, {position.x + child.Size().x / 2, child.Size().y * child.Pivot().y - position.y});
    }
    ResizeContent(size, !content->Object().Children().empty());
}

void UI_ScrollRect::UpdateContentObjectSize(UI_GridLayoutGroup* groupItem, int itemCount, float childPivotY,
                                            bool isUpdateGroupItem) {
    if (!content) return;
    Vec2 size = _defaultContentSize;
    for (int i = 0; groupItem && i < itemCount; ++i) {
        const Vec2 cell = groupItem->cellSize();
        size = glm::max(size, {groupItem->GetAnchorPositionX(i) + cell.x / 2,
                               cell.y * childPivotY - groupItem->GetAnchorPositionY(i)});
    }
    ResizeContent(size, itemCount > 0);
    if (groupItem && isUpdateGroupItem) groupItem->_UpdatePanelSize(itemCount);
}

void UI_ScrollRect::ResizeContent(Vec2 size, bool hasItems) {
    content->SetSize(size + Vec2(0, hasItems ? _contentMarginHeight : 0));
    // Looks like a no-op, but runs the setter's rule against the new size: a positive x returns to
    // 0 if the content now fits.
    contentScroll(contentScroll());
}

void UI_ScrollRect::ResetMovePosition() {
    StopGliding();
    // The factor is 0 on an axis that scrolls and 1 on one that does not, so only the scrolled
    // axes are reset.
    if (content) content->SetAnchoredPosition(content->AnchoredPosition() * Vec2(horizontal ? 0 : 1, vertical ? 0 : 1));
}

}  // namespace mivo
