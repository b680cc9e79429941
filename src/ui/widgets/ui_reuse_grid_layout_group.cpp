/*
 * Shows a long list with few objects by moving those that scroll out at one end to the other and
 * binding them to new data rows. Each late frame compares the scroll position with the last one
 * and catches up in that direction, a row at a time. _lstScrollItem is kept in the order shown,
 * and together with _currentItemNo it gives the first shown row, so the two must change together.
 * Moved items are bound through onUpdateItem, which leads to the virtual OnUpdateItem.
 */
#include "ui/widgets/ui_reuse_grid_layout_group.h"

#include "base/log.h"
#include "engine/widgets/scroll_view.h"

namespace mivo {

MIVO_COMPONENT(UI_ReuseGridLayoutGroup);

namespace {

constexpr int SpareRows = 3;

}  // namespace

void UI_ReuseGridLayoutGroup::Describe(Fields& fields) {
    UI_GridLayoutGroup::Describe(fields);
    fields.Value("gap", _gapValue);
}

void UI_ReuseGridLayoutGroup::OnCreate() {
    UI_GridLayoutGroup::OnCreate();
    OnPostSetupItems();
}

void UI_ReuseGridLayoutGroup::OnPostSetupItems() {
    onUpdateItem.Add(this, [this](int index, ScrollItem& item) { OnUpdateItem(index, item); });
}

void UI_ReuseGridLayoutGroup::OnUpdateItem(int index, ScrollItem& item) {
    item.index(index);
    item.SetItemActive(index < _maxCount);
}

Transform* UI_ReuseGridLayoutGroup::scrollRectTransform() const {
    const auto* scroll = Object().GetComponentInParents<ScrollView>();
    return scroll ? &scroll->GetTransform() : nullptr;
}

float UI_ReuseGridLayoutGroup::anchoredPosition() const {
    const Transform* scrolled = GetTransform().Parent();
    return scrolled ? -scrolled->AnchoredPosition().y : 0;
}

int UI_ReuseGridLayoutGroup::instantiateItemCount() const {
    const Transform* window = scrollRectTransform();
    // A window of 600 with rows of 60 fits 10; with 2 columns that makes 2 * (10 + 3) = 26
    // objects. Without a window only the spare rows count.
    const int rows = window && itemScale() > 0 ? static_cast<int>(window->Size().y / itemScale()) : 0;
    return _constrainCount * (rows + SpareRows);
}

Vec2 UI_ReuseGridLayoutGroup::CalcItemPosition(int index, bool isSetStartPosition) {
    if (isSetStartPosition) ComputeStartPosition(_cellSize);
    if (_constrainCount >= 1) itemPos = CellOffset(index, _cellSize);
    return startPosition() + itemPos;
}

float UI_ReuseGridLayoutGroup::GetAddFramePositionValue(int index, float value) const {
    const int row = _constrainCount > 0 ? index / _constrainCount : 0;
    return static_cast<float>(row) * value;
}

void UI_ReuseGridLayoutGroup::AddScrollItem(SceneObject& item) {
    auto* row = item.GetComponent<ScrollItem>();
    // Refused before the base class adds it, so that both item lists hold the same objects.
    if (!row) return LogError("{} cannot join a recycling list: it has no ScrollItem", item.Path());
    const int position = childrenCount();
    UI_GridLayoutGroup::AddScrollItem(item);
    // realIndex keeps the order of adding, which ResetPosition sorts by; index changes with each
    // data row the item takes on.
    row->realIndex(position);
    row->index(position);
    _lstScrollItem.emplace_back(row);
    Place(item.GetTransform(), CalcItemPosition(position, true), _cellSize);
    _currentItemNo = std::max(_currentItemNo + 1, 0);
    MeasureRowHeight();
}

void UI_ReuseGridLayoutGroup::DetachScrollItem(SceneObject& item) {
    UI_GridLayoutGroup::DetachScrollItem(item);
    std::erase(_lstScrollItem, item.GetComponent<ScrollItem>());
    _currentItemNo = std::max(_currentItemNo - 1, 0);
    MeasureRowHeight();
}

void UI_ReuseGridLayoutGroup::ResetScrollItem(bool isDetachObject) {
    UI_GridLayoutGroup::ResetScrollItem(isDetachObject);
    // Must be emptied before ResetPosition, which refills _lstChildren from it and would bring the
    // removed items back.
    _lstScrollItem.clear();
    ResetPosition();
}

void UI_ReuseGridLayoutGroup::MeasureRowHeight() {
    _diffEndCreateItemPosition = 0;
    for (const Ref<Transform>& item : _lstChildren) {
        const float height = std::abs(item->Size().y);
        if (_diffEndCreateItemPosition < height) _diffEndCreateItemPosition = _spacing.y + height;
    }
}

void UI_ReuseGridLayoutGroup::InitScrollItem(int count) {
    _maxCount = count;
    // _maxCount is already set, as the rebinding here hides rows by it. Going from row 50 to a
    // count of 30 moves 20 items back; a negative difference moves none.
    ScrollUp(_currentItemNo - count);
    _currentItemNo = std::min(_maxCount, GetLastIndexCurrentScroll());
    for (const Ref<ScrollItem>& item : _lstScrollItem) {
        if (item->index() >= count) item->SetItemActive(false);
    }
}

void UI_ReuseGridLayoutGroup::ResetPosition() {
    _diffPreFramePosition = _moveScroll = 0;
    // Read before the list is cleared below, or it would be 0.
    _currentItemNo = childrenCount();
    std::ranges::sort(_lstScrollItem, {}, [](const Ref<ScrollItem>& item) { return item->realIndex(); });
    _lstChildren.clear();
    for (const Ref<ScrollItem>& item : _lstScrollItem) {
        item->index(childrenCount());
        item->GetTransform().SetAnchoredPosition(CalcItemPosition(item->index(), true));
        _lstChildren.emplace_back(&item->GetTransform());
    }
    MeasureRowHeight();
}

int UI_ReuseGridLayoutGroup::GetLastIndexCurrentScroll() const {
    int end = 0;
    for (const Ref<ScrollItem>& item : _lstScrollItem) {
        if (item->Object().IsActiveSelf()) end = std::max(end, item->index() + 1);
    }
    return end;
}

int UI_ReuseGridLayoutGroup::GetScrollUpUpdateItemCount() const {
    const auto height = [](const Ref<Transform>& item) { return item->AnchoredPosition().y; };
    float depth = 0;
    for (const Ref<Transform>& item : _lstChildren) depth = std::max(depth, std::abs(height(item)));
    // The lowest row has the largest distance from the top. Its items share one computed y, so
    // exact comparison finds them; a last row that is only partly filled gives a smaller count.
    return static_cast<int>(std::ranges::count(_lstChildren, -depth, height));
}

void UI_ReuseGridLayoutGroup::Rebind(int index, ScrollItem& item) {
    item.GetTransform().SetAnchoredPosition(CalcItemPosition(index));
    // The item's index is still the old one here. OnUpdateItem sets it, and
    // GetLastIndexCurrentScroll relies on it.
    onUpdateItem.Raise(index, item);
}

bool UI_ReuseGridLayoutGroup::ScrollDown(int count) {
    int moved = 0;
    for (; moved < count && _currentItemNo < _maxCount; ++moved) {
        // The list must not be empty, which OnLateFrame checks. With 16 items on rows 0 to 15, the
        // first one goes to the back and takes row 16.
        std::ranges::rotate(_lstScrollItem, _lstScrollItem.begin() + 1);
        Rebind(_currentItemNo, *_lstScrollItem.back());
        ++_currentItemNo;
    }
    return moved > 0;
}

bool UI_ReuseGridLayoutGroup::ScrollUp(int count) {
    int moved = 0;
    for (; moved < count && FirstShownIndex() > 0 && !_lstScrollItem.empty(); ++moved) {
        // Lowered first, because FirstShownIndex is derived from it and must already name the row
        // to fill.
        --_currentItemNo;
        std::ranges::rotate(_lstScrollItem, _lstScrollItem.end() - 1);
        Rebind(FirstShownIndex(), *_lstScrollItem.front());
    }
    return moved > 0;
}

void UI_ReuseGridLayoutGroup::OnLateFrame() {
    const float position = anchoredPosition();
    if (_lstScrollItem.empty() || position == _moveScroll) return;
    const int numberBefore = _currentItemNo;
    if (position > std::exchange(_moveScroll, position)) {
        CatchUpTowardStart();
    } else {
        CatchUpTowardEnd();
    }
    if (_currentItemNo != numberBefore) ForceAlpha();
}

void UI_ReuseGridLayoutGroup::CatchUpTowardStart() {
    // With rows of 60, no gap and row 2 first, position -150 gives -150 + 60 + 120 = 30. Moving a
    // row up makes row 1 the first and the slack -30, which ends the loop.
    while (Slack() > 0 && FirstShownIndex() > 0) {
        _currentItemNo = GetLastIndexCurrentScroll();
        if (!ScrollUp(GetScrollUpUpdateItemCount())) return;
        _diffPreFramePosition = GetAddFramePositionValue(FirstShownIndex(), -scroolUpItemScale());
    }
}

void UI_ReuseGridLayoutGroup::CatchUpTowardEnd() {
    // The limit is a whole row below the one for the other direction, so a row just moved is not
    // sent straight back.
    while (Slack() < -itemScale() && _currentItemNo < _maxCount) {
        _currentItemNo = GetLastIndexCurrentScroll();
        // If nothing moved, the slack would stay the same and the loop would not end.
        if (!ScrollDown(_constrainCount)) return;
        _diffPreFramePosition = GetAddFramePositionValue(FirstShownIndex(), -itemScale());
    }
}

void UI_ReuseGridLayoutGroup::_UpdatePanelSize(int count) {
    UI_GridLayoutGroup::_UpdatePanelSize(count);
    // Stopping the earlier wait leaves one refresh, a second after the latest call.
    _alphaRefresh.Stop();
    _alphaRefresh = StartRoutine(ForceAlphaLater());
}

Routine UI_ReuseGridLayoutGroup::ForceAlphaLater() {
    co_await Seconds(1);
    ForceAlpha();
}

void UI_ReuseGridLayoutGroup::ForceAlpha() {
    for (const Ref<ScrollItem>& item : _lstScrollItem) item->UpdateCanvasRenderAlpha();
}

}  // namespace mivo
