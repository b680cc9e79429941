// The scroll view's life and its drags.
#include "ui/widgets/ui_scroll_rect.h"

#include "engine/widgets/page_view.h"

namespace mivo {

MIVO_COMPONENT(UI_ScrollRect);

namespace {

/// The content is left alone this long after the view first shows, while its screen is still filling it.
constexpr float SettlingTime = 0.1f;

}  // namespace

void UI_ScrollRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Link("parent", _parentScrollRect);
    fields.Value("minContentSize", _defaultContentSize);
    fields.Value("contentMargin", _contentMarginHeight);
    fields.Value("autoScrollSpeed", _autoScrollSpeedRate);
    fields.Value("edgeSpeed", _scrollSpeed);
}

void UI_ScrollRect::OnEnable() {
    if (!_isUpdateLate) StartRoutine(StartLateSteps());
    RestartRoutine(_ComputeContenScrollRate());
}

void UI_ScrollRect::OnDisable() {
    // No end of this drag will arrive, and the parent must not wait for one.
    if (std::exchange(_isDragged, false) && IsHandedOver()) _parentScrollRect->OnEndDrag({});
    ScrollView::OnDisable();
}

Routine UI_ScrollRect::StartLateSteps() {
    co_await Seconds(SettlingTime);
    _isUpdateLate = true;
}

void UI_ScrollRect::OnLateFrame() {
    if (!_isUpdateLate) return;
    ScrollView::OnLateFrame();
    _listenerFrame.Raise(*this);
}

void UI_ScrollRect::OnDragPossible(const PointerEvent& event) {
    if (_isLockDragging) return;
    if (IsHandedOver()) {
        _parentScrollRect->OnDragPossible(event);
    } else {
        ScrollView::OnDragPossible(event);
    }
}

void UI_ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (_isLockDragging) return;
    ScrollView::OnBeginDrag(event);
    _isFixedDragScrollHorizontal = _isDragged = _isAutoScrollRate = false;
    _listenerBeginDrag.Raise(*this);
}

void UI_ScrollRect::OnDrag(const PointerEvent& event) {
    if (_isLockDragging) return;
    if (!_isDragged && glm::distance(event.pressPosition, event.position) >= ScrollDecisionDistance) Decide(event);
    if (_isDragged && IsHandedOver()) {
        _parentScrollRect->OnDrag(event);
    } else if (_isDragged) {
        ScrollView::OnDrag(event);
    }
    _listenerOnDrag.Raise(*this);
}

void UI_ScrollRect::Decide(const PointerEvent& event) {
    _isDragged = true;
    _isFixedDragScrollHorizontal = _parentScrollRect && std::abs(event.delta.x) > std::abs(event.delta.y);
    if (!_isFixedDragScrollHorizontal) return;
    PointerEvent start = event;
    start.position = event.pressPosition + event.delta;
    _parentScrollRect->OnBeginDrag(start);
}

void UI_ScrollRect::OnEndDrag(const PointerEvent& event) {
    // Also after a hand-over: this view began to drag too, and would otherwise never spring back again.
    ScrollView::OnEndDrag(event);
    if (IsHandedOver()) EndParentDrag(event);
    _isDragged = false;
    _listenerEndDrag.Raise(*this);
}

void UI_ScrollRect::EndParentDrag(const PointerEvent& event) {
    _parentScrollRect->OnEndDrag(event);
    if (auto* pager = _parentScrollRect->GetComponent<PageView>()) pager->OnEndDrag(event);
}

void UI_ScrollRect::OnWheel(Vec2 turn) {
    if (!_isLockDragging && !(_isDragged && IsHandedOver())) ScrollView::OnWheel(turn);
}

void UI_ScrollRect::OnClick(const PointerEvent&) {
    if (!_isDragged) _onClickListener.Raise();
}

}  // namespace mivo
