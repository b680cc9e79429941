/*
 * Turns each child's place in a collected list into a column and row, and those into a world
 * position. The list is refreshed only by SetGrid(true), so that call is needed after children
 * come or go.
 */
#include "puzzle/blocks/ingame_grid.h"

namespace mivo {

MIVO_COMPONENT(InGameGrid);

void InGameGrid::Describe(Fields& fields) {
    fields.Value("size", _size);
    fields.Value("spacing", _spacing);
    fields.Value("rowCount", _rowCount);
}

void InGameGrid::_SetChild() {
    _lstChild.clear();
    for (SceneObject* child : Object().Children()) _lstChild.emplace_back(&child->GetTransform());
    for (Transform* child : _lstChild) child->Object().SetActive(true);
}

void InGameGrid::SetGrid(bool isInit) {
    if (isInit) _SetChild();
    const auto count = static_cast<int>(_lstChild.size());
    const int columns = std::max(_rowCount, 1);
    for (int i = 0; i < count; ++i) {
        // A child that is gone leaves its cell empty, as it still counts. A lone child goes to the
        // origin whatever the row length.
        if (_lstChild[i])
            _lstChild[i]->SetPosition(count == 1 ? Vec2(0) : PositionAmong(count, {i % columns, i / columns}));
    }
}

Vec2 InGameGrid::PositionAmong(int count, Cell cell) const {
    const int columns = std::max(_rowCount, 1);
    const int lastRow = (count - 1) / columns;
    // With 5 cells in rows of 3, lastRow is 1: cell (0, 0) lies at (-1, 0.5) pitches and cell (1,
    // 1) at (0, -0.5).
    return Pitch() * Vec2(cell.x - (columns - 1) / 2.f, lastRow / 2.f - cell.y);
}

}  // namespace mivo
