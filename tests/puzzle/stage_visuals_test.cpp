/*
 * Runs the engine frame by frame to see which states the character's animator plays and for how
 * long, and checks where a grid puts its children and which drawing orders pictures receive. The
 * character tests share a fixture that loads the prefab and samples the state once a frame. The
 * layout tests build their objects by hand, destroy them after each case and step once before the
 * next.
 */
#include <gtest/gtest.h>

#include "core/resources/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "puzzle/blocks/ingame_grid.h"
#include "puzzle/blocks/sorting_order.h"
#include "puzzle/visuals/character_animation.h"
#include "support/screens_test.h"

namespace mivo {
namespace {

using enum E_CharacterAnimation_Type;

class Character : public ScreensTest {
protected:
    Character() {
        SceneObject* made = ResourceManager::Instance().LoadPrefabWithInstantiate("InGameChar1");
        character = Ref(made->GetComponent<InGameCharacterAnimation>());
        animator = Ref(made->GetComponent<Animator>());
        // One frame passes before a test gives its first order.
        Step();
    }

    std::string Playing() const { return animator->State().name; }

    /// The states in the order they played over that many seconds, each with how long it lasted.
    std::vector<std::pair<std::string, double>> Runs(double seconds) {
        std::vector<std::pair<std::string, double>> runs;
        for (int frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            // A state that plays again straight after itself extends the same run, so several
            // plays of Idle1 in a row count as one entry.
            if (runs.empty() || runs.back().first != Playing()) runs.emplace_back(Playing(), 0);
            // The state is read before the step, so lengths come in whole frames and the state at
            // the start counts from its first frame.
            runs.back().second += FrameSeconds;
            Step();
        }
        return runs;
    }

    Ref<InGameCharacterAnimation> character;
    Ref<Animator> animator;
};

TEST_F(Character, IdlesFiveToTenTimesBetweenEachVariation) {
    character->PlayIdleAnimation(true);
    std::vector<std::pair<std::string, double>> runs = Runs(120);
    runs.pop_back();  // cut short by the end of the watch
    // An idle run lasts at most 15 s and a variation 3.2 s, so 120 s has room for at least six
    // pairs of them, well over the six runs asked for.
    ASSERT_GE(runs.size(), 6u);
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& [state, seconds] = runs[i];
        SCOPED_TRACE(fmt::format("run {}: {} for {:.2f} s", i, state, seconds));
        // The watch starts on Idle1 and the runs alternate, so the even ones are Idle1 and the odd
        // ones variations.
        if (i % 2 == 0) {
            EXPECT_EQ(state, "Idle1");
            // Five to ten plays of 1.5 s, each giving way at 95 % of its length.
            EXPECT_GE(seconds, 4 * 1.5 + 1.4);
            // The longest run is ten plays of 1.5 s, or 15 s. The lower bound of 7.4 s lies just
            // under four whole plays and 95 % of a fifth, 7.425 s.
            EXPECT_LE(seconds, 9 * 1.5 + 1.5);
        } else {
            EXPECT_TRUE(state == "Idle2" || state == "Idle3" || state == "Idle4" || state == "Idle5");
            EXPECT_LE(seconds, 3.2);
        }
    }
}

TEST_F(Character, AShotHoldsUntilItsLastPartOrAnIdleThatMayNotWait) {
    character->PlayAnimation(Shot1, true);
    EXPECT_EQ(Playing(), "Shot1");
    Wait(0.6);
    EXPECT_EQ(Playing(), "Shot2");
    // Two more seconds show that Shot2 holds until something else is asked for.
    Wait(2);
    EXPECT_EQ(Playing(), "Shot2");

    // The cheer is asked for with true, so it may wait and Shot2 is still playing right after the
    // call.
    character->PlayAnimation(Happy1, true);
    EXPECT_EQ(Playing(), "Shot2");
    // The cheer that waited is taken as the state that ended, and the idle follows it.
    Wait(0.7);
    EXPECT_EQ(Playing(), "Idle1");

    character->PlayAnimation(Shot1, true);
    Wait(0.6);
    // Shot3 takes over from Shot2 at once, although it is asked for with the same true as the
    // cheer. It then gives way to the idle by itself.
    character->PlayAnimation(Shot3, true);
    EXPECT_EQ(Playing(), "Shot3");
    Wait(0.8);
    EXPECT_EQ(Playing(), "Idle1");

    character->PlayAnimation(Shot1, true);
    Wait(0.6);
    // With false the idle does not wait, and it cuts Shot2 short in the same call.
    character->PlayIdleAnimation(false);
    EXPECT_EQ(Playing(), "Idle1");
}

TEST_F(Character, FretsWhileTimeIsShortEvenAfterACheer) {
    // The flag is set before the idle is asked for, which makes the idle Sad1 instead of Idle1.
    character->IsHurryUp = true;
    character->PlayIdleAnimation(true);
    EXPECT_EQ(Playing(), "Sad1");
    character->PlayAnimation(Happy1, true);
    // The cheer must be over within this second. The longer wait after it shows that no ordinary
    // idle slips in later.
    Wait(1);
    EXPECT_EQ(Playing(), "Sad1");
    Wait(5);
    EXPECT_EQ(Playing(), "Sad1");
}

class Layout : public ScreensTest {};

TEST_F(Layout, AGridCentresItsRowsAndPutsTheFirstOnTop) {
    struct Case {
        int children;
        int perRow;
        std::vector<Vec2> expected;
    };
    // Cells of 100 by 80 with gaps of 10 and 20, so that a step is 110 across and 100 down.
    const Case cases[] = {
        {1, 3, {{0, 0}}},
        {3, 3, {{-110, 0}, {0, 0}, {110, 0}}},
        {5, 3, {{-110, 50}, {0, 50}, {110, 50}, {-110, -50}, {0, -50}}},
        {4, 2, {{-55, 50}, {55, 50}, {-55, -50}, {55, -50}}},
    };
    // Five children at three a row make two rows 100 apart, centred at 50 and -50 with the first
    // on top. The short last row keeps the left columns, -110 and 0, and is not centred by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} children, {} a row", c.children, c.perRow));
        SceneObject& object = SceneObject::Create("Grid");
        InGameGrid& grid = object.AddComponent<InGameGrid>();
        grid._size = {100, 80};
        grid._spacing = {10, 20};
        // Despite its name, the field takes the number of children in a row, not the number of
        // rows.
        grid._rowCount = c.perRow;
        std::vector<SceneObject*> children;
        children.reserve(c.children);
        for (int i = 0; i < c.children; ++i) children.push_back(&SceneObject::Create(std::to_string(i), &object));
        // The children are attached before this call, since it is what places them.
        grid.SetGrid(true);
        for (int i = 0; i < c.children; ++i) {
            EXPECT_EQ(children[i]->GetTransform().Position(), c.expected[i]) << "child " << i;
        }
        object.Destroy();
        Step();
    }
}

TEST_F(Layout, DrawingOrdersStackInTwosWithTheObjectsOwnAboveTheBase) {
    for (const bool hasOwn : {true, false}) {
        SCOPED_TRACE(hasOwn ? "with a picture of its own" : "without one");
        SceneObject& object = SceneObject::Create("Block");
        if (hasOwn) object.AddComponent<Image>();
        Image& first = SceneObject::Create("First", &object).AddComponent<Image>();
        Image& second = SceneObject::Create("Second", &object).AddComponent<Image>();
        InGameSortingOrder& orders = object.AddComponent<InGameSortingOrder>();
        // The orders are reset and set after the pictures have been added, so that there is
        // something to number.
        orders.Reset();
        orders.SetSortingOrder(100);
        // From a base of 100 the object's own picture gets 102 and its children 104 and 106.
        // Without a picture of its own, the children start at the base with 100 and 102.
        const int below = hasOwn ? 104 : 100;
        if (hasOwn) {
            EXPECT_EQ(object.GetComponent<Image>()->OwnOrder()->order, 102);
        }
        EXPECT_EQ(first.OwnOrder()->order, below);
        EXPECT_EQ(second.OwnOrder()->order, below + 2);
        object.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace mivo
