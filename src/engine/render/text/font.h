// The game's typeface: its measures, and its letters as pictures at the size they are shown.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace mivo {

/// Measures are fractions of the font size.
class Font {
public:
    /// A letter is drawn in this many positions between two pixels, so that small text is evenly spaced.
    static constexpr int SubpixelSteps = 3;
    /// Bold letters are the same letters, grown on every side by this much.
    static constexpr float BoldGrowth = 0.018f;

    struct GlyphKey {
        char32_t code = 0;
        int pixelSize = 0;
        /// How far the shape is grown on every side, in quarters of a pixel.
        int growth = 0;
        int subpixel = 0;
        bool operator==(const GlyphKey&) const = default;
    };

    /// White, with the letter in its alpha.
    struct Glyph {
        Texture texture;
        /// In pixels from the letter's origin, y up. Empty for a letter with no ink.
        Rect bounds;
    };

    /// The font of the built-in content. Throws std::runtime_error when it is missing.
    static Font& Main();

    explicit Font(std::string file);
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right);
    float CapitalHeight() const { return _capitalHeight; }

    /// Stays valid until the next call of Trim.
    const Glyph& GetGlyph(const GlyphKey& key);

    /// Forgets the glyphs if there are very many, as after the window was dragged through many sizes.
    void Trim();

private:
    struct Libraries;
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    Glyph Rasterise(const GlyphKey& key);

    std::string _file;
    std::unique_ptr<Libraries> _libraries;
    float _capitalHeight = 0;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
    std::unordered_map<GlyphKey, Glyph, KeyHash> _glyphs;
};

}  // namespace mivo
