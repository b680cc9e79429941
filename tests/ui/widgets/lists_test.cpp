/*
 * Tests a list that shows many data rows with a few recycled objects, and a plain grid that lays
 * out each item it is given. For the list, Fill builds a window with content and rows, and
 * ExpectWindowFilled works out by itself which data rows should be visible and looks for an item
 * in each of those cells. The grid tests read positions and sizes straight after a layout.
 */
#include "engine/widgets/scroll_view.h"
#include "support/widget_test.h"
#include "ui/widgets/ui_reuse_grid_layout_group.h"

namespace mivo {
namespace {

// The tests look at the index and place of a row alone, so it has no content to update.
class BlankRow : public ScrollItem {
    void UpdateItem(std::uint64_t) override {}
};

/// A window 1000 high over rows 160 apart.
class RecyclingList : public WidgetTest {
protected:
    void Fill(int count, int columns = 1) {
        Show(fmt::format(R"(<Object name="Window" size="700 1000"><ScrollView/>
                              <Object name="Content" anchor="stretch-top" pivot="top">
                                <Object name="Grid" anchor="top" pivot="top">
                                  <UI_ReuseGridLayoutGroup cell="200 150" spacing="10" columns="{}" fixedPosition="true"/>
                                </Object>
                              </Object>
                            </Object>)",
                         columns));
        // The count has to be known first, because it and the list's own limit decide how many row
        // objects the loop makes.
        List().InitScrollItem(count);
        // A short list gets one object per data row, a long one no more than the list asks for: 3
        // for 3 rows, but 9 for 100 in one column.
        while (List().childrenCount() < std::min(count, List().instantiateItemCount())) {
            SceneObject& row = SceneObject::Create("Row");
            row.GetTransform().SetSize({200, 150});
            row.AddComponent<BlankRow>();
            List().AddScrollItem(row);
        }
        List()._UpdatePanelSize(count);
        // The content takes the height of all data rows, not of the few objects, so that the view
        // can scroll over the whole range.
        Place("Content").SetSize({700, List().preferredHeight()});
    }

    UI_ReuseGridLayoutGroup& List() const { return Get<UI_ReuseGridLayoutGroup>("Grid"); }

    /// Every data row whose cell is in the window has an item, standing in that cell.
    void ExpectWindowFilled() const {
        const float top = Place("Content").AnchoredPosition().y;
        const UI_ReuseGridLayoutGroup& list = List();
        const int columns = list.constrainCount();
        // Starts at the first row that reaches into the window. With the content moved by 500 and
        // three columns, 500 / 160 gives row 3 and index 9. A content pulled below its start has a
        // negative top, which counts as row 0.
        for (int index = std::max(0, static_cast<int>(top / 160)) * columns; index < list.maxCount(); ++index) {
            const int gridRow = index / columns;
            const float cellTop = 160.f * static_cast<float>(gridRow);
            // Cells are visited from top to bottom, so the first one below the window ends the
            // search.
            if (cellTop > top + 1000) break;
            const auto item = std::ranges::find(list.lstScrollItem(), index, [](auto row) { return row->index(); });
            ASSERT_NE(item, list.lstScrollItem().end()) << "row " << index << " at " << top;
            ASSERT_TRUE((*item)->Object().IsActive());
            // The window is centred on the origin and its upper edge is at 500. Moved by 500, row
            // 3 with its cell top at 480 stands at 520, so 20 of it are cut off.
            ASSERT_NEAR((*item)->GetTransform().WorldRect().max.y, 500 + top - cellTop, 0.1);
        }
    }

    void Fling(float direction) {
        Drag({0, -450 * direction}, {0, 450 * direction}, 5);
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            // A failed assertion leaves only the function it stands in, so each caller has to
            // check for it and stop as well.
            ASSERT_NO_FATAL_FAILURE(ExpectWindowFilled());
        }
    }
};

TEST_F(RecyclingList, AThousandRowsScrollWithAScreenfulOfObjects) {
    for (const int columns : {1, 3}) {
        Restart();
        Fill(1000, columns);
        const size_t objects = World::Current().ObjectCount();
        // Nine lines of 160 cover 1440, more than the window's 1000, which leaves spare lines to
        // move ahead of the scrolling.
        EXPECT_EQ(List().childrenCount(), 9 * columns);
        for (const float direction : {1, -1}) {
            for (int fling = 0; fling < 45; ++fling) ASSERT_NO_FATAL_FAILURE(Fling(direction));
            // The value is one past the last index in use: 1000 at the far end, and back at the
            // start just the first nine lines.
            EXPECT_EQ(List().GetLastIndexCurrentScroll(), direction > 0 ? 1000 : 9 * columns);
        }
        // Scrolling there and back must reuse the objects and leave their number as it was.
        EXPECT_EQ(World::Current().ObjectCount(), objects);
    }
}

TEST_F(RecyclingList, RewindsWhenItShrinksAndHidesWhatIsLeftOver) {
    Fill(100);
    Get<ScrollView>("Window").SetVerticalFraction(0.5f);
    Step();
    List().InitScrollItem(20);
    // The nine objects now stand for the last nine of 20 rows, which are 11 to 19.
    EXPECT_EQ(List().lstScrollItem().front()->index(), 11);
    EXPECT_EQ(List().currentItemNo(), 20);

    Get<ScrollView>("Window").SetVerticalFraction(1);
    List().ResetPosition();
    List().InitScrollItem(3);
    Step();
    EXPECT_EQ(List().currentItemNo(), 3);
    // Six of the nine objects have no data row left and must not be found among the shown ones.
    EXPECT_EQ(Named("Grid").GetComponentsInChildren<ScrollItem>().size(), 3);
    ExpectWindowFilled();
}

TEST_F(RecyclingList, CatchingUpEndsWhenNothingCanMove) {
    Fill(100);
    // Without columns there is no line to move on by. The jump to the other end must still return,
    // with the list where it was.
    List().constrainCount(0);
    Get<ScrollView>("Window").SetVerticalFraction(0);
    Step();
    EXPECT_EQ(List().currentItemNo(), 9);
}

using FixedGrid = WidgetTest;

TEST_F(FixedGrid, ALayoutAskedWhileHiddenRunsWhenShownTenItemsAFrame) {
    Show(R"(<Object name="Grid" active="false">
              <UI_GridLayoutGroup cell="100 50" spacing="10" columns="2" padding="5 7 0 3"/>
            </Object>)");
    auto& grid = Get<UI_GridLayoutGroup>("Grid");
    for (int i = 0; i < 15; ++i) {
        SceneObject& item = SceneObject::Create(std::to_string(i));
        item.GetTransform().SetSize({100, 50});
        grid.AddScrollItem(item);
    }
    // A hidden grid cannot lay out yet, but it has to remember that it was asked.
    EXPECT_FALSE(grid.UpdateChildrenPosition().Step());
    Named("Grid").SetActive(true);
    // Showing the grid places the first ten items before any frame passes. Item 9 is in column 1
    // of row 4, so its centre is at 5 + 110 + 50 = 165 and 7 + 240 + 25 = 272 down, while item 10
    // has not been moved.
    EXPECT_EQ(Place("9").AnchoredPosition(), Vec2(165, -272));
    EXPECT_EQ(Place("10").AnchoredPosition(), Vec2(0));
    Step(2);
    EXPECT_TRUE(grid.isUpdateChildPositionDone());
    EXPECT_EQ(Place("Grid").Size(), Vec2(230, 490));
}

TEST_F(FixedGrid, ATitleBarPushesTheCellsDown) {
    Show(R"(<Object name="Grid"><UI_GridLayoutGroup cell="100 50" minSize="300 0" titleBar="Bar" content="Cells"/>
              <Object name="Bar" size="10 40"><Image/></Object><Object name="Cells"/>
            </Object>)");
    Get<UI_GridLayoutGroup>("Grid")._UpdatePanelSize(2);
    // The bar is widened from 10 to the grid's least width of 300 and keeps its height of 40.
    EXPECT_EQ(Place("Bar").Size(), Vec2(300, 40));
    EXPECT_EQ(Place("Cells").AnchoredPosition().y, -90);
    EXPECT_EQ(Place("Grid").Size(), Vec2(300, 190));
}

}  // namespace
}  // namespace mivo
