/*
 * Checks that a skin stays locked until its stage is cleared, and that a chosen one shows on the
 * home page, after a new start and inside a stage. The tests read the scenery from the sprite that
 * is really shown, not from the saved choice.
 */
#include "engine/widgets/image.h"
#include "journeys/menu_journey.h"

namespace mivo {
namespace {

using pilot::IsShown;

class SkinsJourney : public MenuJourney {
protected:
    /// The picture of the topmost scenery that is shown.
    static std::string Scenery() {
        std::string name;
        // Each match replaces the one before, so the last one found wins; with no match the name
        // stays empty.
        for (const pilot::Sighting& shown : pilot::FindAll("Background")) {
            const Image* image = shown.object->GetComponent<Image>();
            if (image && image->sprite && image->sprite->Name().starts_with("skin_bg_")) name = image->sprite->Name();
        }
        return name;
    }
};

TEST_F(SkinsJourney, ASkinUnlocksAndChangesTheScenery) {
    StartOn("Skin");
    Press("UI_MainPanel_SkinItem_2");
    EXPECT_EQ(Reads("UI_CommonPopup_ToastMessageBox"), "Clear stage 10 to unlock this.");
    EXPECT_TRUE(IsShown("UI_MainPanel_SkinItem_1/Selected"));

    // Having cleared stage 11 meets the second skin's condition of stage 10, while the third keeps
    // its lock.
    Save(UserPath(), {{"lastClearStageKey", 11}});
    StartOn("Home");
    EXPECT_EQ(Scenery(), "skin_bg_meadow");
    GoTo("Skin");
    Press("UI_MainPanel_SkinItem_2");
    EXPECT_TRUE(IsShown("UI_MainPanel_SkinItem_2/Selected") && !IsShown("UI_MainPanel_SkinItem_1/Selected"));
    EXPECT_TRUE(IsShown("UI_MainPanel_SkinItem_3/Lock"));
    // A sideways drag on a list, begun on a cell, turns the page and chooses nothing.
    Do("drag 300 400 20 400 0.3\nwait 1\ndrag 600 700 100 700 0.3\nwait 1");
    EXPECT_TRUE(IsShown("Button_Start"));
    EXPECT_EQ(Scenery(), "skin_bg_beach");

    StartOn("Home");
    EXPECT_EQ(Scenery(), "skin_bg_beach");
    Press("Button_Start");
    Do("until UI_InGamePanel 20\ngone UI_MainPanel 20\nwait 2");
    EXPECT_EQ(Scenery(), "skin_bg_beach");
}

}  // namespace
}  // namespace mivo
