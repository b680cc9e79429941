// Finds room for rectangles on a sheet, in rows of like height.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace mivo {

class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : _size(size) {}

    /// The top left corner of the room found; nothing when the sheet is too full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Clear() { _shelves.clear(); }

private:
    struct Shelf {
        int top, height, used;
    };

    glm::ivec2 _size;
    std::vector<Shelf> _shelves;
};

}  // namespace mivo
