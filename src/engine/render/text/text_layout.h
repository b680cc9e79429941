// Text set into a box: broken into lines, aligned and made to fit. Lay it out when it changes, and draw it every frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/geometry.h"

namespace mivo {

class DrawList;

MIVO_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What becomes of text too big for its box. Shrink goes down to the style's least size and then cuts like Ellipsis.
MIVO_ENUM(TextFit, Overflow, Shrink, Ellipsis);

struct TextStyle {
    float size = 28;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    TextFit fit = TextFit::Overflow;
    float minSize = 14;
    float lineSpacing = 1;
    /// Reads <color=#rrggbb[aa]>, <b> and <a href=target>, each with its closing tag. Leave it off for what players
    /// write.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// What can change without a new layout.
struct TextPaint {
    /// Its alpha fades the outline and the shadow too.
    Color color{1, 1, 1, 1};
    Color linkColor{0.13f, 0.47f, 0.9f, 1};
    /// How far the outline reaches beyond the letters, in local units. An eighth of the size looks right.
    float outline = 0;
    Color outlineColor{0.23f, 0.14f, 0.08f, 1};
    /// The shadow's offset; zero for none.
    Vec2 shadow{0, 0};
    Color shadowColor{0, 0, 0, 0.3f};
};

/// Positions are relative to the box's bottom left corner, y up.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        /// On the baseline.
        Vec2 origin{};
        float advance = 0;
        bool bold = false;
        std::optional<Color> color;
        /// An index into Links(), or -1.
        int link = -1;
    };

    struct Link {
        std::string target;
        /// One for each line that the link is on.
        std::vector<Rect> boxes;
    };

    TextLayout() = default;

    /// The text is UTF-8. Characters that the font lacks are shown as question marks.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    void Draw(DrawList& list, Vec2 boxCorner, const TextPaint& paint) const;

    /// The size of the letters after shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }

    /// What the lines cover.
    const Rect& Bounds() const { return _bounds; }

    /// Where a caret after the last character stands, half way up its line.
    Vec2 End() const { return _end; }
    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<Link>& Links() const { return _links; }

    /// The first link that covers the point, or null.
    const Link* LinkAt(Vec2 point) const;

private:
    void PlaceLine(std::vector<Letter> letters, Vec2 topLeft);

    std::vector<Letter> _letters;
    std::vector<Link> _links;
    float _fontSize = 0;
    int _lineCount = 0;
    Rect _bounds;
    Vec2 _end{};
};

/// The room that the text wants at the style's full size: wrapped to `width` when one is given and the style wraps.
Vec2 PreferredTextSize(std::string_view text, const TextStyle& style, std::optional<float> width = std::nullopt);

}  // namespace mivo
