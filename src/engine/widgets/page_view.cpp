/*
 * Lays the pages out in a row and moves the scroll view's container so that one of them rests in
 * the window. The container's x with the first page showing is the origin, and each further page
 * rests one step to the left of it. A drag ends any slide and notes where it began; its end picks
 * a page through GoToPage, which only sets the goal. OnFrame then moves the container there, after
 * laying out again if the size has changed.
 */
#include "engine/widgets/page_view.h"

namespace mivo {

MIVO_COMPONENT(PageView);

namespace {

// Slide and RestsOnPage share this limit, so a container that has arrived is not sent off again.
constexpr float ArrivalDistance = 0.2f;
constexpr Vec2 PageAnchor{0, 0.5f};

}  // namespace

void PageView::Describe(Fields& fields) {
    fields.Value("startPage", _startPage);
    fields.Value("step", _step);
    fields.Value("speed", _speed);
    fields.Value("swipe", _swipe);
    fields.Value("timeScale", _usesTimeScale);
    fields.Link("maskArea", _maskArea);
    fields.Link("indicators", _indicators);
}

void PageView::OnCreate() {
    _currentPage = _startPage;
    Scroll().onDragBegan.Add(this, [this] {
        _sliding = false;
        _dragStartX = ContainerX();
    });
}

ScrollView& PageView::Scroll() const {
    return *Object().GetComponentRef<ScrollView>();
}

int PageView::PageCount() const {
    return static_cast<int>(Container().Object().Children().size());
}

float PageView::PageStep() const {
    // The width is cut to a whole number before it is scaled: 750.6 with a step of 1 gives 750.
    return std::trunc(GetTransform().Size().x) * _step;
}

int PageView::NearestExisting(int page) const {
    // Without pages the inner result is -1, which is raised to 0.
    return std::max(0, std::min(page, PageCount() - 1));
}

int PageView::PageAt(float containerX) const {
    // A pager without width has no steps to divide by, so the page stays as it is.
    if (PageStep() <= 0) return _currentPage;
    // With the first page at 0 and a step of 750, an x of -1000 gives 1.33, so page 1.
    return NearestExisting(static_cast<int>(std::lround((_firstPageX - containerX) / PageStep())));
}

bool PageView::RestsOnPage() const {
    return std::abs(ContainerX() - RestingX(PageAt(ContainerX()))) < ArrivalDistance;
}

void PageView::UpdateLayout() {
    _laidOutSize = GetTransform().Size();
    _sliding = false;
    DistributePages();
    SetScrollContainerPosition();
    UpdateVisiblePages();
}

void PageView::DistributePages() {
    const Vec2 size = GetTransform().Size();
    const auto children = Container().Object().Children();
    for (int page = 0; page < PageCount(); ++page) {
        Transform& child = children[ChildOfPage(page)]->GetTransform();
        child.SetAnchors(PageAnchor, PageAnchor);
        child.SetPivot(PageAnchor);
        child.SetSizeDelta(size);
        child.SetAnchoredPosition({PageStep() * static_cast<float>(page), 0});
    }
    // Three pages of 750 at a step of 750 need 750 + 2 * 750 = 2250.
    Container().SetSize({size.x + PageStep() * static_cast<float>(std::max(PageCount() - 1, 0)), size.y});
    Scroll().SetHorizontalFraction(0);
    // Read only after the scroll to the start, as all resting places are counted from it.
    _firstPageX = ContainerX();
}

void PageView::SetScrollContainerPosition() {
    _currentPage = NearestExisting(_currentPage);
    MoveContainer(RestingX(_currentPage));
    UpdateIndicators();
}

void PageView::MoveContainer(float x) {
    Scroll().StopGliding();
    Container().SetAnchoredPosition({x, Container().AnchoredPosition().y});
}

void PageView::GoToPage(int page) {
    _currentPage = NearestExisting(page);
    _sliding = true;
    Scroll().StopGliding();
    UpdateIndicators();
    // Raised last, so a listener sees the new page and may itself call GoToPage.
    onPageChanged.Raise(_currentPage);
}

void PageView::OnEndDrag(const PointerEvent&) {
    // The start of a drag clears the slide, so one that runs now was chosen since, and it stands.
    if (_sliding || !Scroll().IsRunning()) return;
    const float swiped = _dragStartX - ContainerX();
    // With a step of 750 and a swipe limit of 40, a drag of 100 from rest is still nearest to its
    // old page and turns one page on; a drag of 500 is already nearest to the next and settles
    // there.
    if (std::abs(swiped) < _swipe || PageAt(ContainerX()) != PageAt(_dragStartX)) return GoToClosestPage();
    GoToPage(PageAt(_dragStartX) + (swiped > 0 ? 1 : -1));
}

void PageView::OnFrame() {
    if (GetTransform().Size() != _laidOutSize) UpdateLayout();
    if (_sliding) {
        Slide();
    } else if (!Scroll().IsDragging() && !RestsOnPage()) {
        GoToClosestPage();
    }
    UpdateVisiblePages();
}

void PageView::Slide() {
    const float goal = RestingX(_currentPage);
    // The clamp makes a very long frame land on the goal instead of passing it.
    const float x = Lerp(ContainerX(), goal, Clamp01(_speed * (_usesTimeScale ? Time::Delta() : Time::RealDelta())));
    _sliding = std::abs(x - goal) >= ArrivalDistance;
    MoveContainer(_sliding ? x : goal);
    // The slide is marked as over before this, so a listener can start another one.
    if (!_sliding) onChangeEnded.Raise(_currentPage);
}

void PageView::UpdateVisiblePages() {
    if (!_maskArea) return;
    // Twice the mask's size: a mask 750 wide keeps pages on up to 375 beyond each side.
    const Rect near = Rect::Around(_maskArea->WorldRect().Center(), _maskArea->WorldRect().Size() * 2.f);
    const auto children = Container().Object().Children();
    // Goes over a copy, so the loop holds if switching a page changes the container's children.
    for (SceneObject* page : std::vector(children.begin(), children.end())) {
        page->SetActive(page->GetTransform().WorldRect().Overlaps(near));
    }
}

void PageView::UpdateIndicators() {
    for (int page = 0; page < std::ssize(_indicators); ++page) {
        if (_indicators[page]) _indicators[page]->SetActive(page == _currentPage);
    }
}

}  // namespace mivo
