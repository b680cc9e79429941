/*
 * Drives scroll views and a page view with drags, taps, wheel turns and waits, then checks where
 * the content lies. The list tests share one layout, built by ShowList, and read its offset
 * through Scrolled. Gestures are given in units from the middle of the window, and Wait lets
 * glides and springs play out before the next look. The last test does the same for whole pages
 * and then resizes the window.
 */
#include "engine/widgets/page_view.h"
#include "support/widget_test.h"

namespace mivo {
namespace {

class Scrolling : public WidgetTest {
protected:
    void ShowList(int contentHeight) {
        Show(fmt::format(R"(<Object name="List" size="400"><ScrollView/>
                              <Object name="Content" anchor="top" pivot="top" size="400 {}"/>
                            </Object>)",
                         contentHeight));
    }
    // Content hangs from the top of a view 400 high, so 0 is the top of the list and its height
    // less 400 is the end. A negative value means that it was pulled down past its top edge.
    float Scrolled() const { return Place("Content").AnchoredPosition().y; }
};

TEST_F(Scrolling, AFlingGlidesOnUntilAFingerStopsIt) {
    ShowList(5000);
    Drag({0, -150}, {60, 150});
    const float released = Scrolled();
    EXPECT_GE(released, 300);
    Wait(0.3);
    EXPECT_GT(Scrolled(), released + 200);
    // The drag also went 60 sideways, which a vertical list must ignore.
    EXPECT_EQ(Place("Content").AnchoredPosition().x, 0);

    Tap({0, 0});
    const float stopped = Scrolled();
    Wait(0.3);
    EXPECT_EQ(Scrolled(), stopped);
}

TEST_F(Scrolling, ContentGivesAtItsEdgesAndComesToRestOnThem) {
    // Content of 600 ends at 600 - 400 = 200. Content of 100 is shorter than the view and has
    // nowhere to go, so both of its ends are 0.
    for (const auto& [height, end] : {std::pair{600, 200.f}, {100, 0.f}}) {
        Restart();
        ShowList(height);
        Drag({0, 150}, {0, -250});
        // The finger moves 400 down from the top edge, yet the content follows by less than half
        // of that.
        EXPECT_LT(Scrolled(), -50);
        EXPECT_GT(Scrolled(), -200);
        Wait(1.5);
        EXPECT_NEAR(Scrolled(), 0, 0.001);
        Drag({0, -150}, {0, 450});
        Wait(1.5);
        EXPECT_NEAR(Scrolled(), end, 0.001);
    }
}

TEST_F(Scrolling, TheWheelStopsAtTheEndAndAJumpWorksWhileScaledAway) {
    ShowList(600);
    Device::Current().input.Post(WheelEvent{.position = {360, 640}, .turn = {0, -5}});
    Step();
    // Five notches reach the end and stop right there, with no spring to wait for.
    EXPECT_FLOAT_EQ(Scrolled(), 200);
    Place("List").SetScale(0);
    Get<ScrollView>("List").SetVerticalFraction(0.75f);
    Step(5);
    // The fraction counts from the bottom: 0.75 leaves a quarter of the range of 200 above the
    // view. It must come out right although a scale of 0 gives the list no size in the world.
    EXPECT_FLOAT_EQ(Scrolled(), 50);
}

TEST_F(Scrolling, PagesTurnOnASwipeAndKeepTheirPlaceWhenTheWindowChanges) {
    Show(R"(<Object name="Pager" anchor="stretch">
              <ScrollView horizontal="true" vertical="false"/><PageView startPage="1"/>
              <Object name="Content" anchor="stretch"><Object name="A"/><Object name="B"/><Object name="C"/></Object>
            </Object>)");
    const auto isShown = [&](std::string_view page) { return std::abs(Place(page).WorldRect().Center().x) < 0.01f; };
    EXPECT_TRUE(isShown("B"));
    // Each swipe starts on the page where the last one ended. A move of 30 is too short to turn,
    // 100 is enough, and a swipe to the left on the last page stays there.
    for (const auto& [swipe, page] : {std::pair{30, "B"}, {-100, "C"}, {-300, "C"}, {100, "B"}, {600, "A"}}) {
        Drag({0, 0}, {swipe, 0});
        Wait(1);
        EXPECT_TRUE(isShown(page)) << swipe;
    }
    // Page 7 does not exist, so the view goes to the last one, C. After the resize C must be
    // centred still and take the new width.
    Get<PageView>("Pager").GoToPage(7);
    Wait(1);
    Device::Current().screenSize = {1000, 1280};
    Step(2);
    EXPECT_TRUE(isShown("C"));
    EXPECT_EQ(Place("C").Size().x, 1000);
}

}  // namespace
}  // namespace mivo
