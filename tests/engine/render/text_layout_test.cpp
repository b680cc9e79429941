/*
 * Sets short texts in boxes and checks where lines break, how text shrinks or is cut, how it is
 * aligned, and which letters carry a link or colour. Expected widths are measured with the same
 * font, so the cases do not depend on fixed glyph sizes. Results are read back from the laid-out
 * letters, which hold the text after markup and line breaks have been taken out.
 */
#include "engine/render/text/text_layout.h"

#include "base/utf8.h"
#include "engine/render/text/font.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

using TextSetting = EngineTest;

/// The letters, with "|" wherever a new line starts.
std::string LinesOf(const TextLayout& layout) {
    std::string text;
    for (size_t i = 0; i < layout.Letters().size(); ++i) {
        // A change of baseline marks a new line, so letters on one line must have exactly equal y
        // values.
        if (i > 0 && layout.Letters()[i].origin.y != layout.Letters()[i - 1].origin.y) text += '|';
        AppendUtf8(text, layout.Letters()[i].code);
    }
    return text;
}

// Measures in the default style, so it suits only cases that keep the default font size.
float WidthOf(std::string_view text) {
    return PreferredTextSize(text, {}).x;
}

TEST_F(TextSetting, BreaksCutsAndCleansLines) {
    // The space at a break stays on its line and may hang over the edge: "one two " is accepted in
    // a box as wide as "one two". A word too long for its line breaks between letters, and a box
    // narrower than a letter still takes one per line. Letters the font lacks and invalid bytes
    // become question marks. Tags without a partner remain as text, even with markup on.
    const struct {
        std::string_view text;
        TextStyle style;
        Vec2 box;
        std::string_view lines;
    } cases[] = {
        {"one two three", {}, {WidthOf("one two"), 200}, "one two |three"},
        {"one two three", {.wrap = false}, {10, 200}, "one two three"},
        {"one\r\ntwo", {}, {500, 200}, "one|two"},
        {"mmmmm", {}, {WidthOf("mm") + 1, 200}, "mm|mm|m"},
        {"ab", {}, {1, 200}, "a|b"},
        {"one two three", {.fit = TextFit::Ellipsis}, {WidthOf("one two…") + 1, 30}, "one two…"},
        {"mmmmm", {.wrap = false, .fit = TextFit::Ellipsis}, {WidthOf("mm…") + 2, 30}, "mm…"},
        {"é한\xff❤️", {}, {500, 200}, "é???"},
        {"<b>a</b>", {}, {500, 200}, "<b>a</b>"},
        {"<b>a</b> < <i>b</color>", {.markup = true}, {500, 200}, "a < <i>b</color>"},
    };
    for (const auto& [text, style, box, lines] : cases) EXPECT_EQ(LinesOf({text, style, box}), lines) << text;
}

TEST_F(TextSetting, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
    const TextStyle style{.fit = TextFit::Shrink};
    const std::string_view text = "Congratulations, traveller";
    EXPECT_EQ(TextLayout(text, style, PreferredTextSize(text, style)).FontSize(), style.size);

    // The box has 76 percent of the width the longer word needs at full size. Shrinking has to
    // come before splitting the word, and the second word then moves to a new line.
    const TextLayout narrow(text, style, {WidthOf("Congratulations,") * 0.76f, 200});
    EXPECT_EQ(LinesOf(narrow), "Congratulations, |traveller");
    EXPECT_EQ(narrow.FontSize(), 21);

    // Too small even at the minimum size, so shrinking stops there and the ellipsis takes over.
    const TextLayout tiny(text, style, {60, 14});
    EXPECT_EQ(tiny.FontSize(), style.minSize);
    EXPECT_TRUE(LinesOf(tiny).ends_with("…"));
    EXPECT_LE(tiny.Bounds().Size().x, 60);
}

TEST_F(TextSetting, AlignsInItsBox) {
    // The box starts at its lower left and y grows upwards, so the top left corner is (0, 100).
    EXPECT_EQ(TextLayout("Hi", {.align = TextAlign::TopLeft}, {300, 100}).Bounds().At({0, 1}), Vec2(0, 100));
    EXPECT_EQ(TextLayout("Hi", {.align = TextAlign::BottomRight}, {300, 100}).End().x, 300);
    EXPECT_NEAR(TextLayout("Hi", {}, {300, 100}).Bounds().Center().x, 150, 0.01);
}

TEST_F(TextSetting, ALinkIsFoundOnEachOfItsLinesAndColoursNest) {
    const TextLayout layout("Read <a href=terms>our\nterms</a> <color=#ff0000>a<color=#00ff00>b</color>c</color>d",
                            {.markup = true}, {400, 200});
    std::string linked, red;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // Probes the middle of each letter, a little above the baseline, to stay clear of the
        // link's edges.
        const TextLayout::Link* link = layout.LinkAt(letter.origin + Vec2(letter.advance / 2, 5));
        if (link && link->target == "terms") AppendUtf8(linked, letter.code);
        if (letter.color == Color{1, 0, 0}) AppendUtf8(red, letter.code);
    }
    EXPECT_EQ(linked, "ourterms");
    // Closing the inner colour returns to the outer one, so "c" is red again.
    EXPECT_EQ(red, "ac");
}

TEST_F(TextSetting, AThickOutlineLeavesNoHoleInSmallEyes) {
    for (const char32_t code : {U'e', U'g', U'o', U'8'}) {
        const Bitmap glyph = Font::Main().GetGlyph({code, 68, 10 * 4}).texture.LoadPremultiplied();
        // The middle column crosses the enclosed spaces of these letters. Twelve rows are skipped
        // at either end, where the outline's edge lies.
        for (int y = 12; y < glyph.height - 12; ++y) ASSERT_EQ(glyph.At(glyph.width / 2, y).a, 255) << char(code) << y;
    }
}

}  // namespace
}  // namespace mivo
