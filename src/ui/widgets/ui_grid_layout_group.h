// A grid of fixed cells for the items that code adds. It sizes their parent, and itself, to hold them.
// Positions are anchored to the top left corner of the items' parent; rows grow downward.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mivo {

class Image;
class Text;

/// The room around the cells.
struct EdgeOffsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

template <>
struct FieldType<EdgeOffsets> {
    static std::optional<EdgeOffsets> Parse(std::string_view text);
};

class UI_GridLayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Destroys every item.
    virtual void ReleaseScrollItem();
    /// Forgets every item.
    virtual void ResetScrollItem(bool isDetachObject);
    virtual void AddScrollItem(SceneObject& item);
    virtual void DetachScrollItem(SceneObject& item);
    /// When there are more than `count` items, hides the count-th and all after it.
    void SetHideFlowCountItem(int count);

    /// Places every item, ten a frame. On a hidden grid it ends at once, and the placing waits until the grid shows.
    Routine UpdateChildrenPosition();
    virtual Routine _UpdateChildrenPosition();
    virtual void UpdateThisItemPostion(int index) { UpdateThisItemPostion(index, _cellSize); }
    void UpdateThisItemPostion(int index, Vec2 cellSize);

    float GetAnchorPositionX(int index) const { return (_startPosition + CellOffset(index, _cellSize)).x; }
    virtual float GetAnchorPositionY(int index) const { return (_startPosition + CellOffset(index, _cellSize)).y; }
    virtual void _UpdatePanelSize(int count);

    SceneObject* goTitleBar() const;
    void TitleLabel(std::string_view text);
    /// The items' parent: the grid's own object unless the template links another.
    Transform& contentTransform() const { return _contentTransform ? *_contentTransform : GetTransform(); }
    Transform& rectTransform() const { return GetTransform(); }
    int constrainCount() const { return _constrainCount; }
    void constrainCount(int columns) { _constrainCount = columns; }
    Vec2 cellSize() const { return _cellSize; }
    void minimumSize(Vec2 size) { _minimumSize = size; }
    const EdgeOffsets& rectOffset() const { return _rectOffset; }
    bool isUpdateChildPosition() const { return _isUpdateChildPosition; }
    bool isUpdateChildPositionDone() const { return _isUpdateChildPositionDone; }
    const std::vector<Ref<Transform>>& lstChildren() const { return _lstChildren; }
    int childrenCount() const { return static_cast<int>(_lstChildren.size()); }
    float preferredWidth() const { return _preferredWidth; }
    float preferredHeight() const { return _preferredHeight; }
    /// The centre of the first cell.
    Vec2 startPosition() const { return _startPosition; }
    void startPosition(Vec2 position) { _startPosition = position; }

protected:
    void OnCreate() override { ComputeStartPosition(_cellSize); }
    void OnEnable() override;

    void ComputeStartPosition(Vec2 cellSize);
    /// From the first cell to that one. Without columns all cells are in one row.
    Vec2 CellOffset(int index, Vec2 cellSize) const;
    /// Anchors the item, scales it to the cell's size and puts it there.
    static void Place(Transform& item, Vec2 position, Vec2 cellSize);

    int _constrainCount = 1;
    Vec2 _spacing{0};
    Vec2 _cellSize{0};
    std::vector<Ref<Transform>> _lstChildren;

private:
    void MarkLayout(bool done);
    /// Where a cell is when items are placed; without columns they are all put in the first.
    Vec2 PlacedPosition(int index, Vec2 cellSize) const;
    int CountActiveItems() const;
    Vec2 ContentSizeFor(int count) const;
    Transform* ActiveTitleBar() const;
    void UpdatePreferredSize();

    bool _isFixedPosition = false;
    Ref<Image> _imgTitleBar;
    Ref<Text> _txtTitleLabel;
    Ref<Transform> _contentTransform;
    Vec2 _minimumSize{0};
    EdgeOffsets _rectOffset;
    bool _isUpdateChildPosition = false;
    bool _isUpdateChildPositionDone = false;
    float _preferredWidth = 0;
    float _preferredHeight = 0;
    Vec2 _startPosition{0};
    int _activeChildCount = 0;
};

}  // namespace mivo
