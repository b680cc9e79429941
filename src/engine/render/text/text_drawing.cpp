// Draws laid-out text from glyphs that were rasterised for the pixels they land on.
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

namespace mivo {
namespace {

constexpr float LargestGlyph = 400;
/// Above this size nobody sees a letter that is a third of a pixel out of place.
constexpr int LargestSubpixelGlyph = 40;

/// Text that is being scaled makes do with a few sizes, or a popup that springs open would rasterise it every frame.
float RasterScale(float objectScale) {
    return objectScale < 1.15f ? 1.f : objectScale < 2.3f ? 2.f : 4.f;
}

class Pen {
public:
    Pen(DrawList& list, Vec2 boxCorner, float fontSize) : _list(list), _corner(boxCorner), _fontSize(fontSize) {
        const Affine& toScreen = list.ToScreen();
        const float scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y)) / list.PixelsPerUnit();
        const float pixels = fontSize * list.PixelsPerUnit() * RasterScale(scale);
        _pixelSize = static_cast<int>(std::clamp(std::round(pixels), 1.f, LargestGlyph));
        _aligned = pixels <= LargestGlyph && glm::distance(toScreen.x, Vec2(list.PixelsPerUnit(), 0)) < 1e-4f &&
                   glm::distance(toScreen.y, Vec2(0, list.PixelsPerUnit())) < 1e-4f;
        _density = _aligned ? list.PixelsPerUnit() : static_cast<float>(_pixelSize) / fontSize;
        // The box moves by whole pixels, so that text in a gliding list keeps its glyphs and does not shimmer.
        if (_aligned) _corner += (glm::round(toScreen.Point(_corner)) - toScreen.Point(_corner)) / _density;
    }

    void Write(const TextLayout::Letter& letter, Vec2 offset, float growth, const Color& color) const {
        if (letter.code == ' ') return;
        const float boldness = letter.bold ? Font::BoldGrowth * _fontSize : 0;
        Font::GlyphKey key{letter.code, _pixelSize, static_cast<int>(std::round((growth + boldness) * _density * 4))};
        Vec2 origin = (letter.origin + offset + Vec2(boldness, 0)) * _density;
        if (_aligned) {
            const float steps = _pixelSize <= LargestSubpixelGlyph ? Font::SubpixelSteps : 1;
            const float x = std::round(origin.x * steps) / steps;
            origin = {std::floor(x), std::round(origin.y)};
            key.subpixel = static_cast<int>(std::round((x - origin.x) * steps));
        }
        const Font::Glyph& glyph = _font.GetGlyph(key);
        const Rect rect{_corner + (origin + glyph.bounds.min) / _density,
                        _corner + (origin + glyph.bounds.max) / _density};
        _list.Quad(&glyph.texture, rect, {color});
    }

private:
    DrawList& _list;
    Font& _font = Font::Main();
    Vec2 _corner;
    float _fontSize;
    int _pixelSize = 0;
    /// Glyph pixels to one local unit.
    float _density = 1;
    /// Each pixel of a glyph falls on exactly one of the window.
    bool _aligned = false;
};

}  // namespace

void TextLayout::Draw(DrawList& list, Vec2 boxCorner, const TextPaint& paint) const {
    const Vec2 reach = _fontSize + paint.outline + glm::abs(paint.shadow);
    if (_letters.empty() || !list.CanShow({boxCorner + _bounds.min - reach, boxCorner + _bounds.max + reach})) return;

    const Pen pen(list, boxCorner, _fontSize);
    const Color fade{1, 1, 1, paint.color.a};
    if (paint.shadow != Vec2(0, 0)) {
        for (const Letter& letter : _letters) pen.Write(letter, paint.shadow, paint.outline, paint.shadowColor * fade);
    }
    if (paint.outline > 0) {
        for (const Letter& letter : _letters) pen.Write(letter, {0, 0}, paint.outline, paint.outlineColor * fade);
    }
    for (const Letter& letter : _letters) {
        const Color plain = letter.link >= 0 ? paint.linkColor : paint.color.WithAlpha(1);
        pen.Write(letter, {0, 0}, 0, letter.color.value_or(plain) * fade);
    }
}

}  // namespace mivo
