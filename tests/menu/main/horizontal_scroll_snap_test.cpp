/*
 * Drives a paged scroll view built from a small template, once for the order of its pages and once
 * for its behaviour under a drag. Make puts the settings of each test into the template, steps the
 * engine and returns the component. Each pager has three children and starts on page 1, the middle
 * one.
 */
#include "menu/main/horizontal_scroll_snap.h"

#include "engine/scene/template_compiler.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

class Pager : public EngineTest {
protected:
    HorizontalScrollSnap& Make(std::string_view settings) {
        SceneObject& root = Instantiate(*CompileTemplate(fmt::format(R"(
            <Object><Canvas/><Raycaster/>
              <Object anchor="stretch">
                <ScrollView horizontal="true" vertical="false"/><HorizontalScrollSnap startPage="1" {}/>
                <Object name="Content"><Object name="A"/><Object name="B"/><Object name="C"/></Object>
              </Object>
            </Object>)",
                                                                     settings)));
        Step(2);
        return *root.GetComponentInChildren<HorizontalScrollSnap>();
    }
};

TEST_F(Pager, ShowsItsChildrenInTheListedOrderAndFillsTheGaps) {
    // The list names C, an index that no child has, and A. B, which is not named, takes the free
    // middle place, so start page 1 shows B at 0 with its neighbours 720 to either side.
    SceneObject& pager = Make(R"(order="2, 7, 0")").Object();
    const auto x = [&](const char* page) { return pager.Find(page)->GetTransform().WorldRect().Center().x; };
    EXPECT_EQ((std::array{x("C"), x("B"), x("A")}), (std::array{-720.f, 0.f, 720.f}));
}

TEST_F(Pager, EveryModeComesToRestOnTheNextPageAfterAFlick) {
    for (const char* mode : {"Hard", "Fast", "Glide"}) {
        HorizontalScrollSnap& pager = Make(fmt::format(R"(mode="{}")", mode));
        // The drag covers 200, well under half of the 720 between pages, so coming to rest on page
        // 2 takes a flick and not just the nearest page.
        Drag({100, 0}, {-100, 0}, 5);
        Wait(4);
        EXPECT_EQ(pager.CurrentPage(), 2) << mode;
        EXPECT_TRUE(pager.RestsOnPage()) << mode;
        // Without this the pager of the last mode would still be there for the next drag.
        pager.Object().Root().Destroy();
    }
}

}  // namespace
}  // namespace mivo
