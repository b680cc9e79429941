// Finds room for rectangles on a sheet, in rows of like height.
//
// The sheet stands in columns, and a row spans as few of them as its first rectangle needs, so that a height seldom
// seen does not claim the sheet's whole width.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace mivo {

class ShelfPacker {
public:
    static constexpr int ColumnWidth = 1024;

    struct Spot {
        /// The top left corner of the room found.
        glm::ivec2 corner;
        int shelf;
    };

    explicit ShelfPacker(glm::ivec2 size);

    /// Nothing when the sheet is too full.
    std::optional<Spot> Place(glm::ivec2 size);
    void Clear();

    int ShelfCount() const { return static_cast<int>(_shelves.size()); }
    int ShelfHeight(int shelf) const { return _shelves[shelf].height; }
    /// Whether the row would take the rectangle once emptied.
    bool CouldHold(int shelf, glm::ivec2 size) const {
        return _shelves[shelf].height >= size.y && _shelves[shelf].width >= size.x;
    }
    /// Makes the whole row free again, keeping its place and its size.
    void EmptyShelf(int shelf) { _shelves[shelf].used = 0; }

private:
    struct Shelf {
        int left, width, top, height, used;
    };

    std::optional<int> NewShelf(glm::ivec2 size);

    glm::ivec2 _size;
    std::vector<Shelf> _shelves;
    /// Where each column's free room begins.
    std::vector<int> _columnTops;
};

}  // namespace mivo
