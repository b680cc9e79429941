/*
 * Turns a string into placed letters. Measure reads the markup and gives each letter an advance as
 * a fraction of the font size, BreakLines distributes the letters over lines, and the constructor
 * picks a size, cuts what does not fit and places line after line from the top down. Widths stay
 * fractions until PlaceLine multiplies them by the font size, so one measurement serves every size
 * that shrinking tries.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"

namespace mivo {
namespace {

using Letter = TextLayout::Letter;
using Line = std::vector<Letter>;

// Until a line is placed, its measures are fractions of the font size.
constexpr float LineHeight = 1.2f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was sized to it, whatever the rounding.
constexpr float Slack = 0.01f;

bool TakesNoRoom(char32_t code) {
    return (code < ' ' && code != '\n' && code != '\t') || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// Tabs become spaces, so lines can break at them too. Line breaks pass through for BreakLines to
// consume.
char32_t Printable(char32_t code) {
    if (code == '\t') return ' ';
    return code == '\n' || Font::Main().Has(code) ? code : '?';
}

MarkedText Measure(std::string_view text, const TextStyle& style) {
    MarkedText marked = ReadMarkup(text, style.markup);
    // These go before measuring, or they could turn into question marks and would separate two
    // letters that should be kerned.
    std::erase_if(marked.letters, [](const Letter& letter) { return TakesNoRoom(letter.code); });
    Font& font = Font::Main();
    Letter* previous = nullptr;
    for (Letter& letter : marked.letters) {
        letter.code = Printable(letter.code);
        // Bold letters grow on both sides, hence twice the growth.
        letter.advance = font.Advance(letter.code) + (letter.bold ? 2 * Font::BoldGrowth : 0);
        // Kerning belongs to a pair, so it goes into the advance of the left letter. Spaces and
        // line breaks reset the pair.
        if (previous && letter.code > ' ') previous->advance += font.Kerning(previous->code, letter.code);
        previous = letter.code > ' ' ? &letter : nullptr;
    }
    return marked;
}

/// Spaces at the end do not count.
float WidthOf(std::span<const Letter> line) {
    while (!line.empty() && line.back().code == ' ') line = line.first(line.size() - 1);
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

struct Block {
    std::vector<Line> lines{1};
    bool splitsAWord = false;

    /// Moves the unfinished word at the end to a new line.
    void Wrap() {
        Line& line = lines.back();
        // The base of the reverse iterator is the position just after the last space or hyphen, so
        // "well-known" leaves "well-" behind and moves "known".
        auto word = std::find_if(line.rbegin(), line.rend(), [](const Letter& letter) {
                        return letter.code == ' ' || letter.code == '-';
                    }).base();
        // The line is one long word. It stays where it is, and the new line starts empty for the
        // letter that did not fit.
        if (word == line.begin()) {
            splitsAWord = true;
            word = line.end();
        }
        Line next(word, line.end());
        line.erase(word, line.end());
        lines.push_back(std::move(next));
    }

    float Width() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, WidthOf(line));
        return width;
    }

    float Height(const TextStyle& style) const { return LineHeight * (1 + style.lineSpacing * (lines.size() - 1)); }
};

Block BreakLines(std::span<const Letter> letters, const TextStyle& style, float size, float boxWidth) {
    // The limit is a fraction of the font size, like the advances. A width of zero or less means
    // no limit.
    const float limit = style.wrap && boxWidth > 0 ? (boxWidth + Slack) / size : Unlimited;
    Block block;
    float width = 0;
    for (const Letter& letter : letters) {
        if (letter.code == '\n') {
            block.lines.emplace_back();
            width = 0;
            continue;
        }
        // Spaces never wrap; they hang over the edge. Asking for some width first lets a letter
        // wider than the box still get a place.
        if (letter.code != ' ' && width > 0 && width + letter.advance > limit) {
            block.Wrap();
            width = WidthOf(block.lines.back());
        }
        block.lines.back().push_back(letter);
        width += letter.advance;
    }
    return block;
}

/// The blank above the first line and below the last may hang over the box.
size_t LinesThatFit(const TextStyle& style, float size, float boxHeight) {
    // The lower bound keeps a line spacing of zero from dividing by zero.
    const float pitch = std::max(LineHeight * style.lineSpacing, 0.01f);
    // The first line needs only one font size of height and each further line one pitch. A box 100
    // high at size 28 and spacing 1 gives 2.57 / 1.2 = 2.1, so three lines fit. At least one line
    // is always allowed.
    return 1 + static_cast<size_t>(std::max(0.f, ((boxHeight + Slack) / size - 1) / pitch));
}

// Breaks the lines anew at each size, one unit smaller every time, because a smaller size puts
// more words on a line. The least size is returned without a test, so the caller still has to cut.
float ShrunkSize(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
    for (float size = style.size; size > style.minSize; size -= 1) {
        const Block block = BreakLines(letters, style, size, box.x);
        // The width is checked as well because lines are not limited when wrapping is off.
        if (!block.splitsAWord && block.Width() * size <= box.x + Slack && size <= box.y + Slack &&
            block.lines.size() <= LinesThatFit(style, size, box.y)) {
            return size;
        }
    }
    return std::min(style.size, style.minSize);
}

void EndWithEllipsis(Line& line, float limit) {
    // Copying the last letter gives the ellipsis its colour, boldness and link.
    Letter ellipsis = line.empty() ? Letter{} : line.back();
    ellipsis.code = Printable(U'…');
    ellipsis.advance = Font::Main().Advance(ellipsis.code);
    while (!line.empty() && (line.back().code == ' ' || WidthOf(line) + ellipsis.advance > limit)) line.pop_back();
    // Added even when every letter had to go, so a very narrow box still shows an ellipsis.
    line.push_back(ellipsis);
}

void CutToBox(Block& block, const TextStyle& style, float size, Vec2 box) {
    const float limit = (box.x + Slack) / size;
    // Surplus lines go first, and the ellipsis on the last remaining line stands for them. The
    // loop below then handles lines that are too wide.
    if (const size_t room = LinesThatFit(style, size, box.y); block.lines.size() > room) {
        block.lines.resize(room);
        EndWithEllipsis(block.lines.back(), limit);
    }
    for (Line& line : block.lines) {
        if (WidthOf(line) > limit) EndWithEllipsis(line, limit);
    }
}

/// The share of the spare room that goes to the left of the text and below it.
Vec2 ShareOf(TextAlign align) {
    // Relies on the enum listing its values row by row from the top left. TopRight is 2, so column
    // 2 and row 0 give a share of (1, 1).
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) / 2.f;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    MarkedText marked = Measure(text, style);
    // The links must exist before any line is placed, since PlaceLine adds boxes to them by index.
    for (std::string& target : marked.linkTargets) _links.push_back({std::move(target), {}});

    // The size is a divisor further down, so it may not reach zero.
    _fontSize = std::max(1.f, style.fit == TextFit::Shrink ? ShrunkSize(marked.letters, style, box) : style.size);
    Block block = BreakLines(marked.letters, style, _fontSize, box.x);
    if (style.fit != TextFit::Overflow && !marked.letters.empty()) CutToBox(block, style, _fontSize, box);
    _lineCount = static_cast<int>(block.lines.size());

    const Vec2 share = ShareOf(style.align);
    const Vec2 size = Vec2(block.Width(), block.Height(style)) * _fontSize;
    // The spare room is negative for text that overflows: centred text 120 wide in a box of 100
    // starts at -10 and hangs over equally on both sides.
    _bounds = {(box - size) * share, (box - size) * share + size};
    float top = _bounds.max.y;
    for (Line& line : block.lines) {
        // Each line is aligned in the box by itself, not within the widest line.
        const float left = (box.x - WidthOf(line) * _fontSize) * share.x;
        PlaceLine(std::move(line), {left, top});
        top -= LineHeight * style.lineSpacing * _fontSize;
    }
}

void TextLayout::PlaceLine(std::vector<Letter> letters, Vec2 topLeft) {
    const float bottom = topLeft.y - LineHeight * _fontSize;
    // Set anew by each line, even an empty one, so the caret ends up on the last.
    _end = {topLeft.x, (topLeft.y + bottom) / 2};
    // Capitals and digits are centred on the line, which is what looks centred on a button.
    const float baseline = _end.y - Font::Main().CapitalHeight() * _fontSize / 2;
    int openLink = -1;
    for (Letter& letter : letters) {
        letter.origin = {_end.x, baseline};
        // From here on the advance is in local units.
        letter.advance *= _fontSize;
        _end.x += letter.advance;
        if (letter.link >= 0) {
            std::vector<Rect>& boxes = _links[letter.link].boxes;
            // Since openLink starts at -1 on every line, a link that wraps gets a new box there.
            // The box's right edge is provisional and follows each letter.
            if (letter.link != openLink) boxes.push_back({{letter.origin.x, bottom}, topLeft});
            boxes.back().max.x = _end.x;
        }
        openLink = letter.link;
        _letters.push_back(letter);
    }
}

const TextLayout::Link* TextLayout::LinkAt(Vec2 point) const {
    for (const Link& link : _links) {
        if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(point); })) return &link;
    }
    return nullptr;
}

Vec2 PreferredTextSize(std::string_view text, const TextStyle& style, std::optional<float> width) {
    // The style's fit is not applied, so nothing is shrunk or cut. Without a width, zero stands
    // for no limit.
    const Block block = BreakLines(Measure(text, style).letters, style, style.size, width.value_or(0));
    return Vec2(block.Width(), block.Height(style)) * style.size;
}

}  // namespace mivo
