#include "engine/render/gpu/shelf_packer.h"

namespace mivo {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= _size.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    const int height = (size.y + 15) / 16 * 16;
    const bool wastesRoom = !best || best->height > height * 3 / 2;
    if (wastesRoom && top + height <= _size.y && size.x <= _size.x)
        best = &_shelves.emplace_back(Shelf{top, height, 0});
    if (!best) return std::nullopt;

    best->used += size.x;
    return glm::ivec2(best->used - size.x, best->top);
}

}  // namespace mivo
