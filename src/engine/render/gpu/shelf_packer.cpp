/*
 * Keeps a list of rows and, for each column, the height at which its free room begins. Place puts
 * a rectangle at the end of the lowest row that takes it, and turns to NewShelf when none does or
 * the row is much too tall. Until Clear, rows are only added, so a row's index stays good.
 */
#include "engine/render/gpu/shelf_packer.h"

#include <algorithm>

namespace mivo {

ShelfPacker::ShelfPacker(glm::ivec2 size)
    : _size(size), _columnTops(std::max(1, (size.x + ColumnWidth - 1) / ColumnWidth), 0) {}

void ShelfPacker::Clear() {
    _shelves.clear();
    std::ranges::fill(_columnTops, 0);
}

std::optional<ShelfPacker::Spot> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x > _size.x || size.y > _size.y) return std::nullopt;
    int best = -1;
    for (int i = 0; i < ShelfCount(); ++i) {
        const Shelf& shelf = _shelves[i];
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= shelf.width;
        if (fits && (best < 0 || shelf.height < _shelves[best].height)) best = i;
    }
    const int height = (size.y + 15) / 16 * 16;
    // A rectangle 20 high rounds up to 32, so a row of up to 48 will do. If the best is 64, a new
    // row is tried first, and the tall one still serves when that fails.
    if (best < 0 || _shelves[best].height > height * 3 / 2) {
        if (const std::optional<int> made = NewShelf(size)) best = *made;
    }
    if (best < 0) return std::nullopt;

    Shelf& shelf = _shelves[best];
    shelf.used += size.x;
    return Spot{{shelf.left + shelf.used - size.x, shelf.top}, best};
}

std::optional<int> ShelfPacker::NewShelf(glm::ivec2 size) {
    const int height = std::min((size.y + 15) / 16 * 16, _size.y);
    const int columns = static_cast<int>(_columnTops.size());
    const int span = std::min(columns, (size.x + ColumnWidth - 1) / ColumnWidth);
    // The columns whose room begins highest, so that the sheet fills evenly.
    int first = -1, top = 0;
    for (int column = 0; column + span <= columns; ++column) {
        // A row across several columns starts where the fullest of them ends, or it would overlap
        // a row there.
        const int begins = *std::max_element(_columnTops.begin() + column, _columnTops.begin() + column + span);
        if (first < 0 || begins < top) first = column, top = begins;
    }
    const int left = first * ColumnWidth;
    const int width = std::min(span * ColumnWidth, _size.x - left);
    if (top + height > _size.y || size.x > width) return std::nullopt;

    std::fill(_columnTops.begin() + first, _columnTops.begin() + first + span, top + height);
    _shelves.push_back({left, width, top, height, 0});
    return ShelfCount() - 1;
}

}  // namespace mivo
