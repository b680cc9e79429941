/*
 * Fits a scroll view's content to its children and moves the content about. Resizing runs as a
 * routine on the global object, one frame after the request; it brings the layouts up to date,
 * stops any gliding, sets the size and only then resets the position and calls back.
 */
#include "ui/widgets/scroll_rect_extension.h"

#include "core/root/global_object.h"
#include "engine/widgets/arrangements.h"
#include "engine/widgets/scroll_view.h"

namespace mivo::ScrollRect_Extension {

namespace {

Vec2 ReachOfLastChild(const SceneObject& content) {
    for (const SceneObject* child : content.Children() | std::views::reverse) {
        const Transform& transform = child->GetTransform();
        // Only the last active child is measured, so it must be the farthest one. At (50, -950)
        // with size 100 x 100 it reaches (100, 1000).
        if (child->IsActiveSelf()) return glm::abs(transform.AnchoredPosition()) + transform.Size() / 2.f;
    }
    return Vec2(0);
}

Vec2 ContentSizeFor(const ScrollView& scroller) {
    const Vec2 reach = ReachOfLastChild(scroller.content->Object());
    const Vec2 own = scroller.GetTransform().Size();
    // The horizontal flag is tested first, so a view that scrolls both ways gets its own height.
    if (scroller.horizontal) return {std::max(reach.x, own.x), own.y};
    if (scroller.vertical) return {own.x, std::max(reach.y, own.y)};
    return reach;
}

Routine ResizeNextFrame(Ref<ScrollView> scroller, std::function<void()> onComplete, bool resetPosition) {
    co_await NextFrame();
    // The view may have gone during the wait; then nothing is called back.
    if (!scroller || !scroller->content) co_return;
    UpdateLayouts();
    scroller->StopGliding();
    scroller->content->SetSize(ContentSizeFor(*scroller));
    if (resetPosition) ResetPosition(*scroller);
    if (onComplete) onComplete();
}

}  // namespace

void UpdateScrollSize(ScrollView& scroller, std::function<void()> onComplete, bool resetPosition) {
    if (!scroller.content || !scroller.content->Object().GetComponent<GridLayout>()) return;
    GlobalObject::p_Instance().StartRoutine(ResizeNextFrame(&scroller, std::move(onComplete), resetPosition));
}

void ResetPosition(ScrollView& scroller) {
    scroller.SetHorizontalFraction(0);
    scroller.SetVerticalFraction(1);
}

void RepositionToChild(ScrollView& scroller, const Transform& child) {
    if (!scroller.content) return;
    UpdateLayouts();
    const Transform& space = scroller.GetTransform();
    // A child 300 below the content's pivot gives 300, which lifts the content by that much. An
    // axis that does not scroll keeps its position.
    const Vec2 away = space.WorldToLocal(scroller.content->Position()) - space.WorldToLocal(child.Position());
    const Vec2 kept = scroller.content->AnchoredPosition();
    scroller.content->SetAnchoredPosition({scroller.horizontal ? away.x : kept.x, scroller.vertical ? away.y : kept.y});
}

}  // namespace mivo::ScrollRect_Extension
