/*
 * Draws single code points from a colour font and converts them to bitmaps whose colours are not
 * multiplied by alpha. Face ties the font to the life of the SDL_ttf library, and Glyph creates it
 * on first use and keeps it for later calls.
 */
#include "pack/art/emoji.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace mivo::pack {
namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The one size in which the font holds its pictures.
constexpr int FontSize = 109;

/// The font's pictures come with their colours multiplied by alpha.
Pixel Straight(Uint32 argb) {
    const Uint32 alpha = argb >> 24;
    // A transparent pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Channel 64 at alpha 128 becomes 127. A channel slightly above its alpha would pass 255
        // and wrap around without the cap: 100 at alpha 99 gives 257.
        return static_cast<Uint8>(std::min((argb >> shift & 255) * 255 / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<Uint8>(alpha)};
}

}  // namespace

struct EmojiFont::Face {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(FontFile, FontSize) : nullptr;

    ~Face() {
        // The font has to be closed while the library is still running.
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

EmojiFont::EmojiFont() = default;
EmojiFont::~EmojiFont() = default;

std::optional<Bitmap> EmojiFont::Glyph(char32_t codePoint) {
    if (!_face) _face = std::make_unique<Face>();
    // The face is kept even when its font is null, so later calls throw again without another
    // attempt to open it.
    if (!_face->font) throw std::runtime_error(fmt::format("cannot open {}", FontFile));
    if (!TTF_GlyphIsProvided32(_face->font, codePoint)) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_face->font, codePoint, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / sizeof(Uint32));
        std::transform(row, row + bitmap.width, &bitmap.At(0, y), Straight);
    }
    return bitmap;
}

}  // namespace mivo::pack
