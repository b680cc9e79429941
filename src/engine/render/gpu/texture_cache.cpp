#include "engine/render/gpu/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <utility>

#include "base/log.h"

namespace mivo {
namespace {

constexpr glm::ivec2 SheetSize{4096, 2048};
constexpr int LargestOnSheet = 640 * 640;
constexpr int LongestOnSheet = 2000;
/// Room for pictures that stand apart and are not on show: less than a whole background (1080 x 2400 on the tallest
/// screens), since the home page and the stages show the same one, and one that is past would be kept for nothing.
constexpr int IdlePixelBudget = 2'500'000;
/// A row of the sheet drawn within this many frames is only given up when no other can make room.
constexpr std::uint64_t RecentFrames = 60;

/// Unique in the process, because a texture can outlive the cache that it was last drawn from.
std::uint32_t NextEpoch() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

glm::ivec2 SheetSizeFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.max_texture_width > 0 ? glm::min(SheetSize, {info.max_texture_width, info.max_texture_height})
                                      : SheetSize;
}

bool SuitsSheet(int width, int height) {
    return width * height <= LargestOnSheet && std::max(width, height) <= LongestOnSheet;
}

/// Filtering copes with a little more than two texture pixels to one of the window.
int HalvingsFor(float shrink) {
    return shrink > 4.4f ? 2 : shrink > 2.2f ? 1 : 0;
}

Bitmap LoadVariant(const Texture& texture, int halvings, bool gray) {
    Bitmap pixels = texture.LoadPremultiplied();
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    if (gray) Desaturate(pixels);
    return pixels;
}

void Upload(SDL_Texture* page, glm::ivec2 corner, const Bitmap& pixels) {
    const SDL_Rect area{corner.x, corner.y, pixels.width, pixels.height};
    SDL_UpdateTexture(page, &area, pixels.pixels.data(), pixels.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

void TextureCache::PageDeleter::operator()(SDL_Texture* page) const {
    SDL_DestroyTexture(page);
}

TextureCache::TextureCache(SDL_Renderer& renderer)
    : _renderer(renderer),
      _sheetSize(SheetSizeFor(renderer)),
      _sheet(MakePage(_sheetSize.x, _sheetSize.y)),
      _packer(_sheetSize) {}

TextureCache::Page TextureCache::MakePage(int width, int height) const {
    Page page(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!page) LogWarning("No texture of {} x {} is to be had: {}", width, height, SDL_GetError());
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,  //
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(page.get(), premultiplied);
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    return page;
}

TextureCache::Place TextureCache::Locate(const Texture& texture, float shrink, bool gray) {
    const bool mayHalve = texture._revision == 0 && SuitsSheet(texture.Width(), texture.Height());
    const int halvings = mayHalve ? HalvingsFor(shrink) : 0;
    Slot* slot = Resident(texture, halvings, gray);
    if (!slot || slot->revision != texture._revision) {
        ++_loads;
        if (slot && slot->ownPage) {
            Upload(slot->ownPage.get(), {0, 0}, LoadVariant(texture, 0, gray));
            slot->revision = texture._revision;
        } else {
            Load(texture, halvings, gray);
            slot = Resident(texture, halvings, gray);
        }
    }
    Touch(*slot);
    return slot->place;
}

TextureCache::Slot* TextureCache::Resident(const Texture& texture, int halvings, bool gray) {
    const Texture::Residence& residence = texture._residences[halvings * 2 + gray];
    Slot* slot = residence.slot < _slots.size() ? &_slots[residence.slot] : nullptr;
    return slot && residence.epoch != 0 && slot->epoch == residence.epoch ? slot : nullptr;
}

void TextureCache::Touch(Slot& slot) {
    slot.lastFrame = _frame;
    if (slot.shelf >= 0) _shelves[slot.shelf].lastFrame = _frame;
}

void TextureCache::Load(const Texture& texture, int halvings, bool gray) {
    // A picture that is first shown small is most often growing, as a popup or an effect opens. Its sharper
    // variants come from the same unpacking, so that it is not unpacked again in each frame of its growth; they
    // only take room that the sheet has to spare.
    std::vector<Bitmap> sizes;
    sizes.push_back(texture.LoadPremultiplied());
    for (int i = 0; i < halvings; ++i) sizes.push_back(Halved(sizes.back()));
    for (int variant = halvings; variant >= 0; --variant) {
        const bool isAsked = variant == halvings;
        if (!isAsked && Resident(texture, variant, gray)) continue;
        Bitmap& pixels = sizes[variant];
        if (gray) Desaturate(pixels);
        const std::optional<Texture::Residence> residence = Admit(texture, pixels, isAsked);
        if (!residence) continue;
        texture._residences[variant * 2 + gray] = *residence;
        Slot& slot = _slots[residence->slot];
        slot.revision = texture._revision;
        // Kept through this frame, so that the next variant does not take its place.
        Touch(slot);
    }
}

std::optional<Texture::Residence> TextureCache::Admit(const Texture& texture, const Bitmap& pixels, bool isNeeded) {
    const bool onSheet = texture._revision == 0 && SuitsSheet(pixels.width, pixels.height);
    if (!isNeeded && !onSheet) return std::nullopt;
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t index = _freeSlots.back();
    _freeSlots.pop_back();
    if (!(onSheet && PutOnSheet(pixels, index, isNeeded))) {
        if (!isNeeded) {
            _freeSlots.push_back(index);
            return std::nullopt;
        }
        PutApart(pixels, _slots[index]);
        _slotsApart.push_back(index);
    }
    _slots[index].epoch = NextEpoch();
    return Texture::Residence{_slots[index].epoch, index};
}

bool TextureCache::PutOnSheet(const Bitmap& pixels, std::uint32_t index, bool isNeeded) {
    // Filtering reads half a pixel beyond the edge, where it must not find a neighbour.
    const Bitmap framed = WithRepeatedEdge(pixels);
    const glm::ivec2 size{framed.width, framed.height};
    std::optional<ShelfPacker::Spot> spot = _packer.Place(size);
    if (!spot) spot = ReclaimShelf(size, isNeeded);
    if (!spot) {
        _overflowed = _overflowed || isNeeded;
        return false;
    }
    const glm::ivec2 corner = spot->corner;
    Upload(_sheet.get(), corner, framed);
    if (spot->shelf >= static_cast<int>(_shelves.size())) _shelves.resize(spot->shelf + 1);
    _shelves[spot->shelf].slots.push_back(index);

    Slot& slot = _slots[index];
    slot.shelf = spot->shelf;
    const Vec2 sheet = _sheetSize;
    slot.place = {_sheet.get(), Vec2(corner.x + 1, corner.y + 1 + pixels.height) / sheet,
                  Vec2(pixels.width, -pixels.height) / sheet};
    return true;
}

std::optional<ShelfPacker::Spot> TextureCache::ReclaimShelf(glm::ivec2 size, bool mayTakeRecent) {
    // Rows of this frame hold places already handed out. Of the others, one not drawn lately is best, then the
    // lowest that fits, so that tall rows stay for tall pictures, then the one drawn longest ago.
    int best = -1;
    auto rank = [this](int shelf) {
        const std::uint64_t last = _shelves[shelf].lastFrame;
        return std::tuple(_frame - last < RecentFrames, _packer.ShelfHeight(shelf), last);
    };
    for (int shelf = 0; shelf < std::min(_packer.ShelfCount(), static_cast<int>(_shelves.size())); ++shelf) {
        if (_shelves[shelf].lastFrame == _frame || !_packer.CouldHold(shelf, size)) continue;
        if (best < 0 || rank(shelf) < rank(best)) best = shelf;
    }
    if (best < 0 || (!mayTakeRecent && _frame - _shelves[best].lastFrame < RecentFrames)) return std::nullopt;

    for (const std::uint32_t slot : std::exchange(_shelves[best].slots, {})) {
        if (_slots[slot].shelf == best) Release(slot);
    }
    _packer.EmptyShelf(best);
    return _packer.Place(size);
}

void TextureCache::PutApart(const Bitmap& pixels, Slot& slot) {
    slot.ownPage = MakePage(pixels.width, pixels.height);
    slot.ownPixels = pixels.width * pixels.height;
    slot.place = {slot.ownPage.get(), {0, 1}, {1, -1}};
    Upload(slot.ownPage.get(), {0, 0}, pixels);
}

void TextureCache::Release(std::uint32_t slot) {
    _slots[slot] = {};
    _freeSlots.push_back(slot);
    std::erase(_slotsApart, slot);
}

void TextureCache::EmptySheet() {
    // What stands apart only because the sheet was full goes too, to come back onto it.
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].epoch != 0 && _slots[i].ownPixels <= LargestOnSheet) Release(i);
    }
    _packer.Clear();
    _shelves.clear();
    _overflowed = false;
}

void TextureCache::EndFrame() {
    _lastFrameLoads = std::exchange(_loads, 0);
    std::ranges::sort(_slotsApart, std::greater{}, [this](std::uint32_t slot) { return _slots[slot].lastFrame; });
    int idlePixels = 0;
    for (const std::uint32_t slot : _slotsApart) {
        if (_slots[slot].lastFrame != _frame) idlePixels += _slots[slot].ownPixels;
    }
    while (idlePixels > IdlePixelBudget) {
        idlePixels -= _slots[_slotsApart.back()].ownPixels;
        Release(_slotsApart.back());
    }
    ++_frame;
}

}  // namespace mivo
