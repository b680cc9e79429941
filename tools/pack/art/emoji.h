// Cuts colour glyphs out of the emoji font.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace mivo::pack {

/// The font is opened when the first glyph is asked for. One thread at a time.
class EmojiFont {
public:
    EmojiFont();
    ~EmojiFont();

    /// Empty when the font has no such glyph. Throws std::runtime_error when the font is not installed.
    std::optional<Bitmap> Glyph(char32_t codePoint);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace mivo::pack
