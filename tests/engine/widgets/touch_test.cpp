/*
 * Sends taps, drags, single finger phases and typed text through the device's input and checks
 * which widget answers. The first tests ask Clicked for the button under a point, to learn how
 * canvases, groups, masks and window size decide a hit. The later ones follow whole gestures on
 * buttons, toggles, sliders and a text input, where the outcome depends on what happened between
 * touch and lift. Points given to Tap, Drag and Finger count from the middle of the window, with y
 * upwards.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "support/widget_test.h"

namespace mivo {
namespace {

class Touches : public WidgetTest {
protected:
    /// The name of the button that a tap there clicks.
    std::string Clicked(Vec2 point) {
        std::string name = "nothing";
        const std::vector<Button*> buttons = World::Current().FindAll<Button>();
        for (Button* button : buttons) button->onClick.Add(nullptr, [&, button] { name = button->Object().Name(); });
        Tap(point);
        // The listeners hold a reference to the local name, so they have to go before this call
        // returns.
        for (Button* button : buttons) button->onClick.Clear();
        return name;
    }

    // The step makes the world take in the event, so the caller can check its effect at once.
    void Type(InputEvent event) {
        Device::Current().input.Post(std::move(event));
        Step();
    }
};

TEST_F(Touches, AHitThroughNestedCanvasesFollowsTheDrawingOrder) {
    Show(R"(<Object name="Outer"><Canvas order="10"/>
              <Object name="Inner"><Canvas/><Object name="Deep" size="200"><Button/></Object></Object>
            </Object>
            <Object name="Later" size="400"><Button/></Object>
            <Object name="Decoration" size="700"><Canvas order="99"/><Image/></Object>)");
    // All of these are centred, so a square of 200 reaches 100 from the middle. The point 150 is
    // past Deep but within Later, and 300 meets just the decoration, whose image lets touches
    // through by default.
    EXPECT_EQ(Clicked({0, 0}), "Deep");
    EXPECT_EQ(Clicked({150, 0}), "Later");
    EXPECT_EQ(Clicked({300, 0}), "nothing");
    EXPECT_EQ(Get<Canvas>("Inner").Order(), 10);

    // Without its own order of 10, Outer is drawn in the order of the tree, so Later covers it.
    Get<Canvas>("Outer").SetOverridesOrder(false);
    EXPECT_EQ(Clicked({0, 0}), "Later");

    // An image that catches touches blocks what is below it even though it has no button to click.
    Get<Image>("Decoration").catchesTouches = true;
    EXPECT_EQ(Clicked({0, 0}), "nothing");

    // The layer outranks the order: Inner now lies above the decoration's 99.
    Get<Canvas>("Inner").SetLayer(DrawLayer::Tutorial);
    EXPECT_EQ(Clicked({0, 0}), "Deep");

    // A disabled raycaster takes Inner's widgets out of the search, so the touch lands on the
    // decoration again.
    Named("Inner").AddComponent<Raycaster>().SetEnabled(false);
    EXPECT_EQ(Clicked({0, 0}), "nothing");
}

TEST_F(Touches, GroupsAndMasksDecideWhatCanBeTouched) {
    Show(R"(<Object name="Below" size="600"><Button/></Object>
            <Object name="Group" size="200"><CanvasGroup/><RectMask/><Object name="Above" size="400"><Button/></Object></Object>)");
    EXPECT_EQ(Clicked({0, 0}), "Above");
    // Above is 400 wide, but the mask cuts it to 100 on each side, for touches as well as for
    // drawing.
    EXPECT_EQ(Clicked({150, 0}), "Below");
    // A group that is not interactable still stands in the way of Below. It takes blocksTouches =
    // false to let the touch pass through.
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_EQ(Clicked({0, 0}), "nothing");
    Get<CanvasGroup>("Group").blocksTouches = false;
    EXPECT_EQ(Clicked({0, 0}), "Below");
}

TEST_F(Touches, ARootCanvasFollowsTheWindow) {
    Show(R"(<Object name="Top" anchor="top" pos="0 -50" size="100"><Button/></Object>)");
    Device::Current().screenSize = {1080, 2400};
    Step();
    // HitTest takes pixels from the bottom left corner, so this is 10 below the top edge. Clicked
    // takes the canvas's own units from the middle, which is why 750 hits the button although half
    // the window is 1200 pixels high.
    EXPECT_EQ(HitTest({540, 2390}), &Named("Top"));
    EXPECT_EQ(Clicked({0, 750}), "Top");
}

TEST_F(Touches, OnlyAFingerThatLiftsOnTheButtonClicks) {
    Show(R"(<Object name="List" size="200" pos="0 300"><ScrollView/>
              <Object name="Content" size="200 900"><Object name="Row" size="200"><Button/></Object></Object>
            </Object>
            <Object name="Ok" size="200"><Button/></Object>)");
    const int& clicks = Count(Get<Button>("Ok").onClick);
    // The button reaches 100 from the middle, so this finger lifts outside it.
    Drag({0, 0}, {300, 0});
    Finger(TouchPhase::Began, {0, 0});
    Finger(TouchPhase::Canceled, {0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Get<Button>("Ok").IsPressed());

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) Finger(phase, {0, 0}, finger);
    }
    EXPECT_EQ(clicks, 1) << "two fingers are one click";

    const int& rowClicks = Count(Get<Button>("Row").onClick);
    // A drift of 8 is still a click on the row, while 40 hands the finger to the list and releases
    // the row without a click.
    Drag({0, 300}, {0, 308});
    Drag({0, 300}, {0, 340});
    EXPECT_EQ(rowClicks, 1) << "past the threshold the list takes the finger";
    EXPECT_FALSE(Get<Button>("Row").IsPressed());

    // The button goes away while it is held, and the lift that follows must find nothing to click.
    Finger(TouchPhase::Began, {0, 0});
    Named("Ok").Destroy();
    Step();
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AButtonThatShrinksUnderAFingerOnItsEdgeStillClicks) {
    Show(R"(<Object name="Ok" size="400"><Button/></Object>)");
    const int& clicks = Count(Get<Button>("Ok").onClick);
    Finger(TouchPhase::Began, {198, 0});
    // At 0.95 the edge moves from 200 to 190, so the finger at 198 is now outside without having
    // moved. That must still count as a lift on the button.
    Place("Ok").SetScale(0.95f);
    Finger(TouchPhase::Ended, {198, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, TogglesFlipAndSlidersFollowButGaugesLetTouchesThrough) {
    Show(R"(<Object name="Switch" size="100" pos="0 300"><Toggle mark="Mark"/><Object name="Mark"/>
              <Object name="Gauge" size="100"><Slider/></Object>
            </Object>
            <Object name="Volume" size="400 40"><Slider max="10" whole="true" fill="Fill" handle="Knob"/>
              <Object name="Fill" anchor="stretch"/><Object name="Knob"/>
            </Object>)");
    EXPECT_FALSE(Named("Mark").IsActive());
    // The gauge lies over the switch, but a slider with no handle lets the tap through to the
    // toggle.
    Tap({0, 300});
    EXPECT_TRUE(Named("Mark").IsActive());

    // The finger ends far above the bar, which is 40 high, and the slider still follows its x.
    // From the left end at -200 to 85 is 285 of 400, or 7.125 of 10, rounded to 7. The fill is
    // then 0.7 * 400 = 280 wide, and the knob sits at -200 + 280 = 80.
    Drag({-150, 0}, {85, 200});
    EXPECT_EQ(Get<Slider>("Volume").value(), 7);
    EXPECT_NEAR(Place("Fill").Size().x, 280, 0.01);
    EXPECT_NEAR(Place("Knob").Position().x, 80, 0.01);

    // A value that is not a number becomes 0 and does not spread into the layout.
    Get<Slider>("Gauge").value(std::nanf(""));
    EXPECT_EQ(Get<Slider>("Gauge").value(), 0);
}

TEST_F(Touches, AnInputTakesWhatItsValidatorAndLimitAllowWhileItHasTheFocus) {
    Show(R"(<Object name="Name" size="400 60"><TextInput limit="4"/>
              <Object name="Placeholder"><Text text="?"/></Object><Object name="Text"><Text/></Object>
            </Object>)");
    auto& input = Get<TextInput>("Name");
    // Returning 0 drops the character. The tab passes this validator, so the input itself must
    // refuse it.
    input.validator = [](char32_t character) { return character == U'#' ? 0 : character; };
    Type("early");
    Tap({0, 0});
    Type("a#\tbcéd");
    // The limit counts characters, not bytes: é takes two bytes in UTF-8 but is the fourth
    // character, and d no longer fits. Backspace likewise removes é whole. Text typed before the
    // first tap or after the tap elsewhere is lost, as the input has no focus then.
    EXPECT_EQ(Get<Text>("Text").GetText(), "abcé");
    EXPECT_FALSE(Get<Text>("Placeholder").IsEnabled());
    Type(Key::Backspace);
    Tap({0, 300});
    Type("late");
    EXPECT_EQ(input.GetText(), "abc");
    input.SetText("");
    EXPECT_TRUE(Get<Text>("Placeholder").IsEnabled());
}

}  // namespace
}  // namespace mivo
