/*
 * Shows single display widgets from markup and checks what they do when tapped, given a value or
 * sent a message. The link test taps the text letter by letter, the gauge test reads the value
 * while time passes, and the skin test sends its message twice with different keys.
 */
#include "core/messages/messages.h"
#include "engine/widgets/image.h"
#include "support/game_data.h"
#include "support/packed_content.h"
#include "support/widget_test.h"
#include "ui/widgets/ui_animation_slider.h"
#include "ui/widgets/ui_hyperlink_text.h"

namespace mivo {
namespace {

using Displays = WidgetTest;

TEST_F(Displays, ALinkAnswersOnEachOfItsLinesAndNowhereElse) {
    Show(R"(<Object name="Terms" size="220 200"><UI_HyperlinkText align="TopLeft"/></Object>)");
    auto& text = Get<UI_HyperlinkText>("Terms");
    text.SetText("Read <a href=terms>our terms of service</a> now");
    std::vector<std::string> heard;
    text.onHrefClick().Add(nullptr, [&](const std::string& name) { heard.push_back(name); });

    // The text is too wide for its 220 pixels, so the link breaks over two lines and needs a box
    // for each.
    ASSERT_EQ(text.Links().at(0).boxes.size(), 2);
    int blueLetters = 0;
    for (const TextLayout::Letter& letter : text.Letters().Letters()) {
        if (letter.code == U' ') continue;
        const bool blue = letter.color == Color{0, 0, 1, 1};
        blueLetters += blue;
        heard.clear();
        // Aims at the middle of the letter's width and a little above its origin, which lies at
        // its left end.
        Tap(Place("Terms").WorldRect().min + letter.origin + Vec2(letter.advance / 2, 8));
        // A blue letter must raise the link's name exactly once, any other letter nothing.
        EXPECT_EQ(heard, std::vector<std::string>(blue ? 1 : 0, "terms"));
    }
    // "our terms of service" has 3 + 5 + 2 + 7 letters once the spaces are skipped.
    EXPECT_EQ(blueLetters, 17);
}

TEST_F(Displays, AGaugeRunsForwardAndJumpsBack) {
    Show(R"(<Object name="Gauge"><UI_AnimationSlider/></Object>)");
    Slider& gauge = Get<Slider>("Gauge");
    gauge.value(0.5f);
    Wait(0.25);
    EXPECT_NEAR(gauge.value(), 0.25, 0.04);
    gauge.value(1);
    Wait(0.5);
    // The gauge fills at about its whole length per second, so it goes on from near 0.25 and gains
    // about 0.5. The new target does not restart it from zero.
    EXPECT_NEAR(gauge.value(), 0.77, 0.05);
    gauge.value(0.3f);
    // A lower value is taken at once, and the run towards 1 must not go on afterwards.
    EXPECT_EQ(gauge.value(), 0.3f);
    Wait(0.5);
    EXPECT_EQ(gauge.value(), 0.3f);
    Named("Gauge").SetActive(false);
    gauge.value(0.9f);
    // A hidden gauge has no frames to run in, so even a higher value shows immediately.
    EXPECT_EQ(gauge.value(), 0.9f);
}

TEST_F(Displays, ASkinChangeSwapsThePicturesThatItHasAndHidesTheRest) {
    LoadPackedContent();
    LoadShippedGameData();
    Show(R"(<Object><UI_Skin images="Back, Top"/><Object name="Back"><Image/></Object>
              <Object name="Top"><Image sprite="icon_coin"/></Object>
            </Object>)");
    // Both keys must end at the same back picture.
    for (const int key : {2, 9999}) {
        MessageSendInfo_Basic message(E_SyncMessage::UI_UpdateSkin);
        message._data_int1 = key;
        SendMessage(message);
        ASSERT_TRUE(Get<Image>("Back").sprite);
        EXPECT_EQ(Get<Image>("Back").sprite->Name(), "skin_bg_beach");
        EXPECT_FALSE(Named("Top").IsActive());
        // The object without a skin picture is hidden, but its old sprite is left in place.
        EXPECT_TRUE(Get<Image>("Top").sprite);
    }
}

}  // namespace
}  // namespace mivo
