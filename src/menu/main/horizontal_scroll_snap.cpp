/*
 * Turns the end of a drag into a page change, and lets the pager coast where its mode allows.
 * UpdateLayout stores the page width that OnEndDrag measures a drag against, and OnFrame clears
 * the flag that lets OnEndDrag act once a frame. OnEndDrag then goes to the nearest page, turns
 * one page, or leaves the movement to the following frames.
 */
#include "menu/main/horizontal_scroll_snap.h"

#include <cmath>
#include <numeric>

namespace mivo {

MIVO_COMPONENT(HorizontalScrollSnap);

void HorizontalScrollSnap::Describe(Fields& fields) {
    PageView::Describe(fields);
    fields.Value("order", sortingPageChildIndexList);
    fields.Value("swipeThreshold", swipeThreshold);
    fields.Value("mode", _mode);
    fields.Value("swipeDelta", _swipeDelta);
    fields.Value("settleSpeed", _settleSpeed);
    fields.Value("jumpOnEnable", _jumpOnEnable);
    fields.Value("restartOnEnable", _restartOnEnable);
}

void HorizontalScrollSnap::OnEnable() {
    if (_restartOnEnable && !_jumpOnEnable) _currentPage = 0;
    UpdateLayout();
    if (_restartOnEnable) GoToPage(_startPage);
}

void HorizontalScrollSnap::OnFirstFrame() {
    _currentPage = _startPage;
    UpdateLayout();
    // An order of the right length is kept. Any other length is replaced by 0, 1, 2 and so on, so
    // adding a page to the row drops the stored order.
    if (std::ssize(sortingPageChildIndexList) == PageCount()) return;
    sortingPageChildIndexList.resize(PageCount());
    std::iota(sortingPageChildIndexList.begin(), sortingPageChildIndexList.end(), 0);
}

void HorizontalScrollSnap::UpdateLayout() {
    PageView::UpdateLayout();
    // The pager spans the main panel. Its width is taken at every layout, since a window can be resized.
    mainPanelWidth = PageStep();
}

int HorizontalScrollSnap::ChildOfPage(int page) const {
    const int child = page < std::ssize(sortingPageChildIndexList) ? sortingPageChildIndexList[page] : page;
    return child >= 0 && child < PageCount() ? child : page;
}

void HorizontalScrollSnap::OnFrame() {
    updated = false;
    const bool isFree = _mode != SwipeMode::Hard && !IsSliding();
    // A free drag or coast can cross several pages, so the current page has to follow the
    // container.
    if (isFree) _currentPage = PageAt(ContainerX());
    const bool isCoasting = isFree && std::abs(Scroll().velocity.x) >= _settleSpeed;
    isCoasting ? UpdateVisiblePages() : PageView::OnFrame();
}

void HorizontalScrollSnap::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(updated, true) || !Scroll().horizontal || !Scroll().IsRunning()) return;
    if (std::abs(event.delta.x) < _swipeDelta) return GoToClosestPage();

    const float middlePage = static_cast<float>(PageCount() - 1) / 2;
    // Positive when the container lies left of the current page's resting place. With five pages
    // 1000 wide and page 3 current, that place is 1000 * (2 - 3) = -1000; a container at -1200
    // gives 200, which leads to the next page.
    const float dragged = mainPanelWidth * (middlePage - static_cast<float>(_currentPage)) - ContainerX();
    const float distance = std::abs(dragged);
    if (_mode == SwipeMode::Hard) return EndHardSwipe(dragged);
    if (_mode == SwipeMode::Fast && distance >= swipeThreshold && distance < GetTransform().Size().x) EndFastSwipe();
}

void HorizontalScrollSnap::EndHardSwipe(float dragged) {
    if (std::abs(dragged) <= swipeThreshold) return GoToClosestPage();
    dragged > 0 ? NextPage() : PreviousPage();
}

void HorizontalScrollSnap::EndFastSwipe() {
    const float dragged = _dragStartX - ContainerX();
    // With pages 900 apart the limit is 300: a drag of 250 turns one page, while one of 400
    // settles on the nearest.
    if (std::abs(dragged) > PageStep() / 3) return GoToClosestPage();
    dragged > 0 ? NextPage() : PreviousPage();
}

}  // namespace mivo
