// A list of any length shown with a screenful of objects: an item that leaves at one end comes back at the other,
// bound to another data row. Its object is a child of a vertical scroll view's content.
//
// To fill it: reset the scroll view's position, ResetPosition, InitScrollItem, AddScrollItem until there are
// instantiateItemCount, bind them, _UpdatePanelSize. From then on it calls OnUpdateItem by itself.
#pragma once

#include "engine/scene/event.h"
#include "ui/widgets/scroll_item.h"
#include "ui/widgets/ui_grid_layout_group.h"

namespace mivo {

class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int index, ScrollItem& item) = 0;
};

class UI_ReuseGridLayoutGroup : public UI_GridLayoutGroup, public IInfiniteScrollSetup {
public:
    /// Raised for every item that is moved and rebound.
    Event<int, ScrollItem&> onUpdateItem;

    void Describe(Fields& fields) override;
    /// The object must carry a ScrollItem.
    void AddScrollItem(SceneObject& item) override;
    void DetachScrollItem(SceneObject& item) override;
    void ResetScrollItem(bool isDetachObject) override;
    void _UpdatePanelSize(int count) override;

    void OnPostSetupItems() override;
    /// An override calls this first, and then binds its data.
    void OnUpdateItem(int index, ScrollItem& item) override;

    /// Sets the number of data rows. A list that has become shorter than where it stands rewinds.
    void InitScrollItem(int count);
    /// Puts the items back on the first rows, without rebinding them.
    virtual void ResetPosition();

    /// How many item objects the list needs.
    virtual int instantiateItemCount() const;
    /// The height of a row.
    virtual float itemScale() const { return _cellSize.y + _spacing.y; }
    virtual float scroolUpItemScale() const { return _cellSize.y + _spacing.y; }
    virtual Vec2 CalcItemPosition(int index, bool isSetStartPosition = false);
    virtual float GetAddFramePositionValue(int index, float value) const;

    /// The enclosing scroll view's.
    Transform* scrollRectTransform() const;
    /// From the top down.
    const std::vector<Ref<ScrollItem>>& lstScrollItem() const { return _lstScrollItem; }
    /// The scroll position: 0 at the top, falling toward the end.
    float anchoredPosition() const;
    /// One past the data row of the last item.
    int currentItemNo() const { return _currentItemNo; }
    void currentItemNo(int number) { _currentItemNo = number; }
    float gapValue() const { return _gapValue + contentTransform().AnchoredPosition().y; }
    void gapValue(float gap) { _gapValue = gap; }
    int maxCount() const { return _maxCount; }
    void maxCount(int count) { _maxCount = count; }
    void moveScroll(float position) { _moveScroll = position; }

    /// The data row of the topmost item.
    int FirstShownIndex() const { return std::max(_currentItemNo - static_cast<int>(_lstScrollItem.size()), 0); }
    /// One past the last data row that an active item shows.
    int GetLastIndexCurrentScroll() const;
    /// The number of items in the lowest row.
    int GetScrollUpUpdateItemCount() const;

protected:
    void OnCreate() override;
    /// Late, so that rows are in place in the same frame in which the list glided.
    void OnLateFrame() override;

    Vec2 itemPos{0};

private:
    /// Each moves up to `count` items to the other end, and is false when it could move none.
    bool ScrollDown(int count);
    bool ScrollUp(int count);
    void Rebind(int index, ScrollItem& item);
    void CatchUpTowardStart();
    void CatchUpTowardEnd();
    /// Zero when one whole row of items lies above the window; less when more do.
    float Slack() const { return anchoredPosition() + _diffEndCreateItemPosition - _diffPreFramePosition - gapValue(); }
    void MeasureRowHeight();
    void ForceAlpha();
    Routine ForceAlphaLater();

    std::vector<Ref<ScrollItem>> _lstScrollItem;
    /// Minus the distance from the top of the list to the first shown row.
    float _diffPreFramePosition = 0;
    /// The height of a row, measured from the items.
    float _diffEndCreateItemPosition = 0;
    int _currentItemNo = 0;
    float _gapValue = 0;
    int _maxCount = 0;
    float _moveScroll = 0;
    RoutineHandle _alphaRefresh;
};

}  // namespace mivo
