/*
 * Keeps a list of items and lays them out in columns, then sizes the content and the grid to fit.
 * Adding or detaching an item edits only the list and the parent; nothing is placed until a layout
 * runs, over the whole list in a routine or for a single index. Either way the start position is
 * worked out first, because every cell is an offset from it. Two flags remember a layout that was
 * asked for but not finished, and OnEnable starts it again from them.
 */
#include "ui/widgets/ui_grid_layout_group.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_GridLayoutGroup);

namespace {

constexpr int ItemsPerFrame = 10;

}  // namespace

std::optional<EdgeOffsets> FieldType<EdgeOffsets>::Parse(std::string_view text) {
    const auto sides = FieldType<glm::vec4>::Parse(text);
    if (!sides) return std::nullopt;
    return EdgeOffsets{sides->x, sides->y, sides->z, sides->w};
}

void UI_GridLayoutGroup::Describe(Fields& fields) {
    fields.Value("fixedPosition", _isFixedPosition);
    fields.Link("titleBar", _imgTitleBar);
    fields.Link("titleLabel", _txtTitleLabel);
    fields.Link("content", _contentTransform);
    fields.Value("columns", _constrainCount);
    fields.Value("spacing", _spacing);
    fields.Value("cell", _cellSize);
    fields.Value("minSize", _minimumSize);
    fields.Value("padding", _rectOffset);
}

void UI_GridLayoutGroup::OnEnable() {
    if (_isUpdateChildPosition && !_isUpdateChildPositionDone) StartRoutine(_UpdateChildrenPosition());
}

SceneObject* UI_GridLayoutGroup::goTitleBar() const {
    return _imgTitleBar ? &_imgTitleBar->Object() : nullptr;
}

void UI_GridLayoutGroup::TitleLabel(std::string_view text) {
    if (_txtTitleLabel) _txtTitleLabel->SetText(text);
}

void UI_GridLayoutGroup::AddScrollItem(SceneObject& item) {
    _lstChildren.emplace_back(&item.GetTransform());
    UIUtil::ChangeParent(&item, &contentTransform().Object());
}

void UI_GridLayoutGroup::DetachScrollItem(SceneObject& item) {
    std::erase(_lstChildren, &item.GetTransform());
    item.SetParent(nullptr);
}

void UI_GridLayoutGroup::ResetScrollItem(bool isDetachObject) {
    for (const Ref<Transform>& item : std::exchange(_lstChildren, {})) {
        if (item && isDetachObject) item->Object().SetParent(nullptr);
    }
}

void UI_GridLayoutGroup::ReleaseScrollItem() {
    for (const Ref<Transform>& item : _lstChildren) {
        if (item) item->Object().Destroy();
    }
    // The call is virtual, so a subclass with a list of its own for the same items clears it here
    // too.
    ResetScrollItem(true);
}

void UI_GridLayoutGroup::SetHideFlowCountItem(int count) {
    if (count >= childrenCount()) return;
    // With 8 items and a count of 5 this hides indexes 4 to 7 and leaves four as they were; a
    // count of 0 hides all.
    for (int i = std::max(count - 1, 0); i < childrenCount(); ++i) {
        if (_lstChildren[i]) _lstChildren[i]->Object().SetActive(false);
    }
}

void UI_GridLayoutGroup::ComputeStartPosition(Vec2 cellSize) {
    // A cell of 100 by 50 with 10 at the left and 20 at the top gives (60, -45).
    _startPosition = {cellSize.x / 2 + _rectOffset.left, -(cellSize.y / 2 + _rectOffset.top)};
}

Vec2 UI_GridLayoutGroup::CellOffset(int index, Vec2 cellSize) const {
    // With 3 columns, index 7 is column 1 of row 2, so (1, -2); cells of 100 by 50 spaced by 10
    // turn that into (110, -120).
    const Vec2 cell = _constrainCount > 0 ? Vec2(index % _constrainCount, -(index / _constrainCount)) : Vec2(index, 0);
    return cell * (cellSize + _spacing);
}

Vec2 UI_GridLayoutGroup::PlacedPosition(int index, Vec2 cellSize) const {
    return _startPosition + CellOffset(_constrainCount > 0 ? index : 0, cellSize);
}

void UI_GridLayoutGroup::Place(Transform& item, Vec2 position, Vec2 cellSize) {
    UIUtil::SetAnchorPreset(&item, UIUtil::AnchorType::Top_Left);
    UIUtil::SetLocalScale(&item, cellSize);
    item.SetAnchoredPosition(position);
}

// Both flags are false until the first call, so enabling a new grid starts no layout; from then on
// they are opposites.
void UI_GridLayoutGroup::MarkLayout(bool done) {
    _isUpdateChildPosition = !done;
    _isUpdateChildPositionDone = done;
}

int UI_GridLayoutGroup::CountActiveItems() const {
    const auto isActive = [](const Ref<Transform>& item) { return item && item->Object().IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(_lstChildren, isActive));
}

Routine UI_GridLayoutGroup::UpdateChildrenPosition() {
    // Set before the routine starts: if that never gets to run, the flags still say pending and
    // OnEnable can take over.
    MarkLayout(false);
    const RoutineHandle layout = StartRoutine(_UpdateChildrenPosition());
    co_await layout;
}

Routine UI_GridLayoutGroup::_UpdateChildrenPosition() {
    MarkLayout(false);
    ComputeStartPosition(_cellSize);
    // Index and count are read anew on each pass, because the list may change while the routine
    // waits for a frame. A layout cut short stays pending and begins again at index 0.
    for (int i = 0; i < childrenCount(); ++i) {
        if (Transform* item = _lstChildren[i]) Place(*item, PlacedPosition(i, item->Size()), _cellSize);
        if ((i + 1) % ItemsPerFrame == 0) co_await NextFrame();
    }
    _UpdatePanelSize(CountActiveItems());
    MarkLayout(true);
}

void UI_GridLayoutGroup::UpdateThisItemPostion(int index, Vec2 cellSize) {
    ComputeStartPosition(cellSize);
    if (index >= 0 && index < childrenCount() && _lstChildren[index]) {
        Place(*_lstChildren[index], PlacedPosition(index, cellSize), cellSize);
    }
    const int active = CountActiveItems();
    // The stored count is written only here, so it is compared with the last call of this method,
    // not with the last full layout.
    if (std::exchange(_activeChildCount, active) != active) _UpdatePanelSize(active);
    MarkLayout(true);
}

Vec2 UI_GridLayoutGroup::ContentSizeFor(int count) const {
    if (count <= 0 || !contentTransform().Object().IsActiveSelf()) return _minimumSize;
    const int columns = _constrainCount > 0 ? std::min(count, _constrainCount) : count;
    // Rows are rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3. The early return for a count
    // of 0 also keeps the divisor above zero.
    const Vec2 cells = Vec2(columns, (count + columns - 1) / columns) * (_cellSize + _spacing);
    return glm::max(cells + Vec2(_spacing.x, _rectOffset.top + _rectOffset.bottom), _minimumSize);
}

Transform* UI_GridLayoutGroup::ActiveTitleBar() const {
    return _imgTitleBar && _imgTitleBar->Object().IsActiveSelf() ? &_imgTitleBar->GetTransform() : nullptr;
}

void UI_GridLayoutGroup::_UpdatePanelSize(int count) {
    Transform& content = contentTransform();
    // The size goes first because the position uses half the new height: a title of 40 over
    // content of 220 gives -(40 + 110) = -150.
    content.SetSize(ContentSizeFor(count));
    if (!_isFixedPosition) {
        const float titleHeight = ActiveTitleBar() ? ActiveTitleBar()->Size().y : 0;
        content.SetAnchoredPosition({content.AnchoredPosition().x, -(titleHeight + content.Size().y / 2)});
    }
    UpdatePreferredSize();
}

void UI_GridLayoutGroup::UpdatePreferredSize() {
    const Transform& content = contentTransform();
    const Vec2 contentSize = content.Size();
    _preferredWidth = _preferredHeight = 0;
    if (Transform* title = ActiveTitleBar()) {
        title->SetSize({_minimumSize.x, title->Size().y});
        _preferredWidth = std::max(0.f, title->Size().x);
        _preferredHeight = std::max(title->Size().y - title->AnchoredPosition().y, _minimumSize.y);
        if (contentSize.y == 0) _preferredHeight += _rectOffset.bottom;
    }
    if (contentSize.y > 0 && content.Object().IsActiveSelf()) {
        _preferredWidth = std::max(_preferredWidth, contentSize.x);
        _preferredHeight = &content == &GetTransform()
                               ? _preferredHeight + contentSize.y
                               : std::max(_preferredHeight, contentSize.y - content.AnchoredPosition().y);
    }
    // If the grid is its own content, this overwrites the size read above, title included.
    // _UpdatePanelSize sets the bare content size before each call, so the title's height does not
    // pile up.
    GetTransform().SetSize({_preferredWidth, _preferredHeight});
}

}  // namespace mivo
