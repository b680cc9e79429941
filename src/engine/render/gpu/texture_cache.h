// Keeps the pictures being drawn on the graphics device.
//
// Sprites and glyphs share one sheet, which is filled as they are first drawn, so they batch in whatever order they
// come. When it is full, the row of pictures that was drawn longest ago makes room; only when no row can, because all
// are on show, is the whole sheet emptied, to fill again with what is still on show. Backgrounds and videos stand
// apart.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gpu/shelf_packer.h"
#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace mivo {

class TextureCache {
public:
    struct Place {
        SDL_Texture* page = nullptr;
        /// Where the picture's bottom left corner is on the page, and the way from there to its top right.
        Vec2 uvOrigin{};
        Vec2 uvSpan{};
    };

    explicit TextureCache(SDL_Renderer& renderer);

    /// Good until the frame ends. A picture that is drawn `shrink` times smaller than it is
    /// comes from a reduced copy, which keeps its edges smooth.
    Place Locate(const Texture& texture, float shrink, bool gray);

    /// Whether something had to stand apart for want of room on the sheet.
    bool HasOverflowed() const { return _overflowed; }
    void EmptySheet();

    /// Lets go of the large pictures that were drawn longest ago, if they take too much memory.
    void EndFrame();
    /// How many pictures the frame that last ended had to unpack and send to the device.
    int LoadsOfLastFrame() const { return _lastFrameLoads; }

private:
    struct PageDeleter {
        void operator()(SDL_Texture* page) const;
    };
    using Page = std::unique_ptr<SDL_Texture, PageDeleter>;

    struct Slot {
        /// 0 while the slot is free.
        std::uint32_t epoch = 0;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
        Place place;
        /// Null for a picture on the sheet.
        Page ownPage;
        int ownPixels = 0;
        /// The sheet's row that the picture is on; -1 for one that stands apart.
        int shelf = -1;
    };

    struct Shelf {
        std::uint64_t lastFrame = 0;
        std::vector<std::uint32_t> slots;
    };

    Page MakePage(int width, int height) const;
    /// Null when that variant of the picture is not on the device.
    Slot* Resident(const Texture& texture, int halvings, bool gray);
    void Touch(Slot& slot);
    /// Puts the variant on the device, and its sharper ones where they fit.
    void Load(const Texture& texture, int halvings, bool gray);
    /// A variant that is not `isNeeded` this frame goes only on the sheet, in room it has to spare; else none.
    std::optional<Texture::Residence> Admit(const Texture& texture, const Bitmap& pixels, bool isNeeded);
    /// A picture that is not `isNeeded` this frame only takes room that is free or has not been drawn lately.
    bool PutOnSheet(const Bitmap& pixels, std::uint32_t index, bool isNeeded);
    std::optional<ShelfPacker::Spot> ReclaimShelf(glm::ivec2 size, bool mayTakeRecent);
    void PutApart(const Bitmap& pixels, Slot& slot);
    void Release(std::uint32_t slot);

    SDL_Renderer& _renderer;
    glm::ivec2 _sheetSize;
    Page _sheet;
    ShelfPacker _packer;
    std::vector<Shelf> _shelves;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _slotsApart;
    std::uint64_t _frame = 0;
    int _loads = 0;
    int _lastFrameLoads = 0;
    bool _overflowed = false;
};

}  // namespace mivo
