/*
 * Drags, flings and programmed moves are played against scroll views, pagers and camera scrolls,
 * and the places of their contents are checked afterwards. The nested tests share a pager whose
 * first page holds a vertical list, so one finger could move either of the two. The others build a
 * single strip, list or camera view, or a pair of cameras, each with sizes that leave a known
 * distance to scroll.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "support/widget_test.h"
#include "ui/widgets/scroll_rect_extension.h"
#include "ui/widgets/ui_scroll.h"
#include "ui/widgets/ui_scroll_rect.h"

namespace mivo {
namespace {

class NestedLists : public WidgetTest {
protected:
    // The list names the pager as its parent, which is the way a drag it does not want gets passed
    // on. Two empty pages follow it, so there is somewhere to swipe to.
    NestedLists() {
        Show(R"(<Object name="Pager" anchor="stretch">
                  <UI_ScrollRect horizontal="true" vertical="false" content="Pages"/><PageView/>
                  <Object name="Pages" anchor="stretch">
                    <Object name="List"><UI_ScrollRect parent="Pager" content="Rows"/>
                      <Object name="Rows" anchor="top" pivot="top" size="720 3000"/>
                    </Object>
                    <Object/><Object/>
                  </Object>
                </Object>)");
        Wait(0.2);
    }
    float PageX() const { return Place("List").WorldRect().Center().x; }
    float RowsY() const { return Place("Rows").AnchoredPosition().y; }
};

TEST_F(NestedLists, ASidewaysDragOnAnInnerListMovesItsParent) {
    // Count gives a reference to a running count, and a copy taken here would never change.
    const int& turns = Count(Get<PageView>("Pager").onPageChanged);
    // The finger goes 200 sideways and 60 up, so the drag belongs to the pager and the rows must
    // stay still.
    Drag({200, 0}, {0, 60});
    EXPECT_LT(PageX(), -150);
    EXPECT_EQ(RowsY(), 0);
    EXPECT_FALSE(Get<UI_ScrollRect>("List").IsDragging());
    Wait(1);
    // After the release the pager settles on the next page, one page width of 720 further.
    EXPECT_NEAR(PageX(), -720, 0.01);
    EXPECT_EQ(turns, 1);
}

TEST_F(NestedLists, AnUpwardDragStaysWithTheListWhereverItGoesLater) {
    Finger(TouchPhase::Began, {0, 0});
    // The upward start decides for the list. The 300 sideways at the end come too late for the
    // pager, and the rows have followed the finger by its full 115, the first 15 included.
    for (const Vec2 point : {Vec2(0, 15), Vec2(0, 115), Vec2(-300, 115)}) Finger(TouchPhase::Moved, point);
    EXPECT_FLOAT_EQ(RowsY(), 115);
    EXPECT_NEAR(PageX(), 0, 0.01);
}

TEST_F(NestedLists, ADragOfLessThanTwentyPixelsIsStillAClick) {
    const int& clicks = Count(Get<UI_ScrollRect>("List").onClickListener());
    Drag({0, 0}, {0, 19});
    EXPECT_EQ(RowsY(), 0);
    EXPECT_EQ(clicks, 1);
    // Twenty pixels is the first distance that counts as a drag, so the number of clicks stays at
    // one.
    Drag({0, 0}, {0, 20});
    EXPECT_EQ(clicks, 1);
}

TEST_F(NestedLists, APagerThatIsSwitchedOffCannotBeSwipedButStillGoesToAPage) {
    Get<UI_ScrollRect>("Pager").SetEnableDrag(false);
    Drag({300, 0}, {-300, 0});
    Wait(1);
    EXPECT_NEAR(PageX(), 0, 0.01);
    // Pages count from 0, so page 2 is the third and lies 2 * 720 = 1440 away. Only the finger is
    // locked out, not the call.
    Get<PageView>("Pager").GoToPage(2);
    Wait(1);
    EXPECT_NEAR(PageX(), -1440, 0.01);
}

using GameScroll = WidgetTest;

TEST_F(GameScroll, RunsToARateUntilThePlayerDrags) {
    Show(R"(<Object name="Strip" size="400"><UI_ScrollRect horizontal="true" vertical="false"/>
              <Object name="Content" anchor="right" pivot="right" size="1400 400"/>
            </Object>)");
    auto& strip = Get<UI_ScrollRect>("Strip");
    strip.SetAutoScrollRate(0.5f, false);
    Wait(2);
    // A content of 1400 in a strip of 400 leaves 1000 to scroll, and half of that is 500. On
    // arrival the run switches itself off.
    EXPECT_NEAR(strip.contentScroll(), 500, 1);
    EXPECT_FALSE(strip.isAutoScrollRate());
    strip.SetAutoScrollRate(1, false);
    // Even a drag across the strip's direction must end the run, since the player has taken hold
    // of it.
    Drag({0, 0}, {0, 50}, 2);
    EXPECT_FALSE(strip.isAutoScrollRate());
}

TEST_F(GameScroll, SizesAGridToItsLastShownChildAFrameLater) {
    Show(R"(<Object name="List" size="400"><ScrollView/>
              <Object name="Content" anchor="top" pivot="top" size="400 0"><GridLayout cell="200 300"/></Object>
            </Object>)");
    // Five of the seven cells are shown. Two cells of 200 fit side by side, so they need three
    // rows of 300, which is 900; the two hidden ones would have added a fourth.
    for (int i = 0; i < 7; ++i) SceneObject::Create("Cell", &Named("Content")).SetActive(i < 5);
    bool done = false;
    ScrollRect_Extension::UpdateScrollSize(Get<ScrollView>("List"), [&] { done = true; });
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(Place("Content").Size(), Vec2(400, 900));
}

TEST_F(GameScroll, ACameraGivesAtTheEdgeAndSpringsBack) {
    Show(R"(<Object name="Window" size="400"><UI_Scroll camera="Eye" content="Map"/>
              <Object name="Map" size="400 600"/><Object name="Eye"><Camera/></Object>
            </Object>)");
    const auto finger = [&](TouchPhase phase, float y) {
        // Touches are posted in screen pixels, and the frame after each one lets the view take it
        // in before the next arrives.
        Device::Current().input.Post(TouchEvent{0, phase, {360, 640 + y}});
        Step();
    };
    finger(TouchPhase::Began, 0);
    for (const float y : {20, 70, 220}) finger(TouchPhase::Moved, y);
    // The map is 200 higher than the window, so the camera may go 100 either way. It moves against
    // the finger, and the pull beyond the edge carries it only 23.5 further.
    EXPECT_NEAR(Place("Eye").AnchoredPosition().y, -100 - 23.5, 0.1);
    // The finger rests before it lifts, and the camera then has to return exactly to the edge.
    Wait(0.5);
    finger(TouchPhase::Ended, 220);
    Wait(2);
    EXPECT_NEAR(Place("Eye").AnchoredPosition().y, -100, 0.001);
}

TEST_F(GameScroll, AListIsSizedToItsRowsAndBringsOneIntoView) {
    Show(R"(<Object name="List" size="400"><UI_ScrollRect contentMargin="50" minContentSize="400 400"/>
              <Object name="Content" anchor="top" pivot="top" size="400 0">
                <Object name="Early" anchor="top" pos="0 -250" size="100"/>
                <Object name="Late" anchor="top" pos="0 -950" size="100"/>
              </Object>
            </Object>)");
    auto& list = Get<UI_ScrollRect>("List");
    list.UpdateContentObjectSize();
    // The lowest child is centred at 950 and 100 high, so it ends at 1000, and the margin adds 50.
    EXPECT_EQ(Place("Content").Size(), Vec2(400, 1050));
    list.SetFocusChildObject(Named("Late"), true);
    // The window reaches from -200 to 200. A child below it is brought in at the lower edge, one
    // above it at the upper edge.
    EXPECT_NEAR(Place("Late").WorldRect().min.y, -200, 0.01);
    list.SetFocusChildObject(Named("Early"), true);
    EXPECT_NEAR(Place("Early").WorldRect().max.y, 200, 0.01);
    ScrollRect_Extension::RepositionToChild(list, Place("Early"));
    // Here the child's own position lands on the upper edge, not its top side as with the focus
    // above.
    EXPECT_NEAR(Place("Early").Position().y, 200, 0.01);
}

TEST_F(GameScroll, AStripFollowsATargetAndRunsUnderAnotherToItsEnd) {
    Show(R"(<Object name="Strip" size="720 400"><UI_ScrollRect horizontal="true" vertical="false"/>
              <Object name="Content" size="2720 400"><Object name="Hero" pos="300 0"><Image/></Object></Object>
            </Object>)");
    auto& strip = Get<UI_ScrollRect>("Strip");
    strip.SetFocusTargetObject(&Place("Hero"), false, false);
    Wait(2);
    EXPECT_NEAR(Place("Hero").Position().x, 0, 1);

    // The target is let go first, or following it would work against the scrolling done by hand
    // below.
    strip.p_followTarget(nullptr);
    // The same variable goes into each call, so what one call leaves in it is there for the next.
    Vec2 step(0);
    EXPECT_TRUE(strip.UpdateScroll(1, step, &Get<Image>("Hero")));
    EXPECT_NEAR(Place("Hero").Position().x, 0, 1);
    while (strip.UpdateScroll(1, step, nullptr)) continue;
    // The loop ends when a call reports that nothing is left to scroll. The content is 2000 wider
    // than the strip, which puts its end 1000 from the middle.
    EXPECT_EQ(strip.contentScroll(), -1000);
}

TEST_F(GameScroll, ASidewaysDragPansTheOuterCameraWhichGlidesOn) {
    Show(R"(<Object name="Outer" size="400"><UI_Scroll camera="Far" content="Wide" vertical="false"/>
              <Object name="Wide" size="4000 400"/><Object name="Far"><Camera/></Object>
              <Object name="Inner" size="400"><UI_Scroll camera="Near" content="Tall" parent="Outer"/>
                <Object name="Tall" size="800"/><Object name="Near"><Camera/></Object>
              </Object>
            </Object>)");
    const auto finger = [&](TouchPhase phase, float x) {
        Device::Current().input.Post(TouchEvent{0, phase, {360 + x, 640}});
        Step();
    };
    finger(TouchPhase::Began, 0);
    for (const float x : {30, 60, 90, 120}) finger(TouchPhase::Moved, x);
    // The drag starts on the inner view but is sideways, so the outer camera takes it and moves
    // against the finger.
    EXPECT_NEAR(Place("Far").AnchoredPosition().x, -60, 0.1);
    finger(TouchPhase::Ended, 120);
    Wait(1);
    // The finger lifts while still moving, so the camera glides on. It has (4000 - 400) / 2 = 1800
    // of room and meets no edge.
    EXPECT_LT(Place("Far").AnchoredPosition().x, -100);
    EXPECT_EQ(Place("Near").AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace mivo
