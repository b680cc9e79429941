/*
 * Places the active children of an object in a row, a column or a grid. The total size of the
 * content is computed first and aligned as one block within the padded rectangle, and the children
 * are then laid into that block from its top left. Inactive children take no space.
 */
#include "engine/widgets/arrangements.h"

#include "engine/widgets/text.h"

namespace mivo {

MIVO_COMPONENT(Row);
MIVO_COMPONENT(Column);
MIVO_COMPONENT(GridLayout);

namespace {

constexpr Vec2 TopLeft{0, 1};

auto ActiveChildren(const SceneObject& object) {
    return object.Children() | std::views::filter(&SceneObject::IsActiveSelf);
}

}  // namespace

void Arrangement::Describe(Fields& fields) {
    fields.Value("spacing", _spacing);
    fields.Value("align", _align);
    fields.Value("padding", _padding);
}

// The padding is left, top, right, bottom, and y points up.
Rect Arrangement::Room() const {
    const Rect& rect = GetTransform().LocalRect();
    return {rect.min + Vec2(_padding.x, _padding.w), rect.max - Vec2(_padding.z, _padding.y)};
}

Rect Arrangement::Aligned(Vec2 size, const Rect& room) const {
    // Alignments count by rows from the top left: 5 is column 2 of row 1, which gives the fraction
    // (1, 0.5), the middle of the right edge.
    const int place = static_cast<int>(_align);
    const Vec2 fraction = Vec2(place % 3, 2 - place / 3) / 2.f;
    const Vec2 corner = room.min + (room.Size() - size) * fraction;
    return {corner, corner + size};
}

void Arrangement::Put(Transform& child, Vec2 corner, Vec2 size) const {
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft) child.SetAnchors(TopLeft, TopLeft);
    child.SetSizeDelta(size);
    // With both anchors at the top left, the position runs from there to the child's pivot, not to
    // its corner.
    child.SetAnchoredPosition(corner + size * child.Pivot() - GetTransform().LocalRect().At(TopLeft));
}

Vec2 LineArrangement::SizeOf(const SceneObject& child) const {
    const Transform& transform = child.GetTransform();
    // The size delta is exact, where the rectangle's size is rounded and would drift from frame to frame.
    Vec2 size = transform.AnchorMin() == transform.AnchorMax() ? transform.SizeDelta() : transform.Size();
    if (const Text* text = child.GetComponent<Text>()) size[_axis] = text->ContentSize()[_axis];
    return size;
}

Vec2 LineArrangement::ChildrenSize() const {
    Vec2 total{0};
    float gap = 0;
    for (const SceneObject* child : ActiveChildren(Object())) {
        const Vec2 size = SizeOf(*child);
        // The first child adds no gap: sizes 10, 20 and 30 with spacing 5 make 70.
        total[_axis] += size[_axis] + std::exchange(gap, _spacing[_axis]);
        total[1 - _axis] = std::max(total[1 - _axis], size[1 - _axis]);
    }
    return total;
}

void LineArrangement::Arrange() {
    Rect remaining = Aligned(ChildrenSize(), Room());
    for (SceneObject* child : ActiveChildren(Object())) {
        const Vec2 size = SizeOf(*child);
        Vec2 corner = Aligned(size, remaining).min;
        // The alignment just computed counts only across the line. Along it, children are packed
        // from the left, or from the top downwards.
        if (_axis == 0) {
            corner.x = remaining.min.x;
            remaining.min.x += size.x + _spacing.x;
        } else {
            corner.y = remaining.max.y - size.y;
            remaining.max.y -= size.y + _spacing.y;
        }
        Put(child->GetTransform(), corner, size);
    }
}

void GridLayout::Describe(Fields& fields) {
    Arrangement::Describe(fields);
    fields.Value("cell", _cell);
    fields.Value("columns", _columns);
}

int GridLayout::Columns() const {
    if (_columns > 0) return _columns;
    const float step = _cell.x + _spacing.x;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a
    // column that just fits.
    return step > 0 ? std::max(1, static_cast<int>((Room().Size().x + _spacing.x + 0.01f) / step)) : 1;
}

Vec2 GridLayout::CellsSize() const {
    const auto count = static_cast<int>(std::ranges::distance(ActiveChildren(Object())));
    if (count == 0) return Vec2(0);
    const int columns = Columns();
    // Seven children in 3 columns need (7 + 2) / 3 = 3 rows. The gap after the last cell is taken
    // off.
    return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (_cell + _spacing) - _spacing;
}

void GridLayout::Arrange() {
    const Vec2 first = Aligned(CellsSize(), Room()).At(TopLeft) - Vec2(0, _cell.y);
    const int columns = Columns();
    int index = 0;
    for (SceneObject* child : ActiveChildren(Object())) {
        // With 3 columns, index 4 lies one cell to the right and one down.
        Put(child->GetTransform(), first + Vec2(index % columns, -(index / columns)) * (_cell + _spacing), _cell);
        ++index;
    }
}

}  // namespace mivo
