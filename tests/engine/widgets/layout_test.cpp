/*
 * Shows small widget trees and checks where the layout components put their children. Each test
 * reads positions or sizes through Place, and two of them then change a text, its translator or
 * its box and read again. Expected places are worked out from the sizes, spacing and padding in
 * the XML, while widths that depend on the font are just compared with one another.
 */
#include "base/strings.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace mivo {
namespace {

using Layouts = WidgetTest;

// Padding of 20, the icon's 50 and spacing of 10 put the number 80 from the pill's left edge. The
// inactive object of 500 must take neither room nor spacing.
TEST_F(Layouts, AnIconAndANumberStayCentredInAPillThatGrows) {
    Show(R"(<Object name="Pill" size="0 60"><Row spacing="10" padding="20 0 20 0"/><FitContent width="true"/>
              <Object name="Icon" size="50"/><Object size="500" active="false"/>
              <Object name="Amount" size="0 40"><Text text="7"/></Object>
            </Object>)");
    const float narrow = Place("Pill").Size().x;
    Get<Text>("Amount").SetText("1 234 567");
    Step();
    const Rect pill = Place("Pill").WorldRect();
    EXPECT_GT(pill.Size().x, narrow + 50);
    EXPECT_NEAR(Place("Icon").WorldRect().min.x, pill.min.x + 20, 0.01);
    EXPECT_NEAR(Place("Amount").WorldRect().min.x, pill.min.x + 80, 0.01);
    EXPECT_NEAR(Place("Amount").WorldRect().max.x, pill.max.x - 20, 0.01);
    EXPECT_EQ(Get<Text>("Amount").Letters().LineCount(), 1);
    // The pill makes room for the longer number, so the text neither wraps nor shrinks.
    EXPECT_EQ(Get<Text>("Amount").Letters().FontSize(), 28);
}

TEST_F(Layouts, NestedLayoutsSettleInOneFrame) {
    Show(R"(<Object name="Page" size="400 0" pivot="top"><Column spacing="20" align="Top"/><FitContent height="true"/>
              <Object size="340 0"><GridLayout cell="100 50" spacing="10"/><FitContent height="true"/>
                <Object/><Object/><Object name="Third"/><Object name="Fourth"/>
              </Object>
              <Object name="Footer" size="100 30"/>
            </Object>)");
    // Three cells of 100 with two gaps of 10 take 320 of the 340, so the fourth wraps to the next
    // row. Row centres lie at 25 and at 50 + 10 + 25 = 85 below the top. The grid is thus 110
    // high, the footer's centre is at 110 + 20 + 15 = 145, and the page ends at 160.
    EXPECT_EQ(Place("Third").Position(), Vec2(110, -25));
    EXPECT_EQ(Place("Fourth").Position(), Vec2(-110, -85));
    EXPECT_EQ(Place("Footer").Position(), Vec2(0, -145));
    EXPECT_EQ(Place("Page").Size().y, 160);
}

TEST_F(Layouts, ATextFollowsItsKeyAndItsBox) {
    Show(R"(<Object name="Label" size="600 200"><Text key="two words"/></Object>)");
    auto& text = Get<Text>("Label");
    SetTranslator(ToUpper);
    EXPECT_EQ(text.GetText(), "TWO WORDS");
    const float oneLine = text.PreferredHeight();
    EXPECT_EQ(text.Letters().LineCount(), 1);

    // A box 20 narrower than the single line forces a wrap, and the new line count is there
    // without a step in between.
    Place("Label").SetSize({text.PreferredWidth() - 20, 200});
    EXPECT_EQ(text.Letters().LineCount(), 2);
    EXPECT_GT(text.PreferredHeight(), oneLine * 1.5f);

    // SetText cuts the tie to the key, so setting the translator again leaves the text in lower
    // case.
    text.SetText("mine");
    SetTranslator(ToUpper);
    EXPECT_EQ(text.GetText(), "mine");
}

}  // namespace
}  // namespace mivo
