// Holds the shipped tutorial list to the campaign: everything is explained where the player first meets it.
#include "stage_ui/tutorial/tutorial_list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "data/fixed_keys.h"
#include "engine/assets/text_asset.h"
#include "support/screens_test.h"

namespace mivo {
namespace {

// Compares two sources: the stage where the map data first uses something, and the stages at which
// tutorials about it open.
class ShippedTutorials : public ScreensTest {
protected:
    using PhaseTest = std::function<bool(const MapInfo_Phase&)>;

    static PhaseTest Has(E_Block_Type type) {
        // Captures the type by value because the test outlives this call. Cells whose key has no
        // block row are skipped, and the invisible and passable blocks do not count even when
        // their type matches.
        return [type](const MapInfo_Phase& phase) {
            return std::ranges::any_of(phase.ListMapInfo | std::views::join, [type](int key) {
                const auto* block = DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(key);
                return block && block->BlockType == type && key != block_keys::Invisible && key != block_keys::Passable;
            });
        };
    }

    static int FirstStage(const PhaseTest& test) {
        // Takes the first match in the table's own order. A gimmick that no map uses gives -1,
        // which then fails the comparison with a tutorial's stage.
        for (const msDataInfoMapInfo* map : DataManager::Instance().Dic_mapInfo) {
            if (std::ranges::any_of(map->ListMapPhase, test)) return map->Key;
        }
        return -1;
    }

    /// Of the tutorials that pass the test.
    std::vector<int> Stages(const std::function<bool(const TutorialData&)>& test) const {
        std::vector<int> stages;
        for (const TutorialData& tutorial : _list.TutorialList) {
            if (test(tutorial)) stages.push_back(tutorial.OpenConditionStage);
        }
        return stages;
    }

private:
    // Initialised after the base class, whose constructor mounts the content that this asset is
    // read from.
    TutorialObject _list = ReadTutorialList(nlohmann::json::parse(LoadBuiltIn<TextAsset>("Text/TutorialList")->Text()));
};

TEST_F(ShippedTutorials, EachGimmickIsExplainedAtTheFirstStageThatUsesIt) {
    using enum E_Block_Type;
    // The first part completes the popup's name and need not match the block type: Disturb goes
    // with Obstacle and Destiny with Fate. For Outline, a 1 by 2 board passes with a sum of 3 and
    // a 2 by 2 board does not.
    const std::pair<std::string, PhaseTest> gimmicks[] = {
        {"Line", [](const MapInfo_Phase& p) { return std::ranges::any_of(p.ListJustifyBlock, std::identity()); }},
        {"Row", &MapInfo_Phase::IsMoveBlockRow},
        {"Outline", [](const MapInfo_Phase& p) { return p.BoardWidth(0) + p.BoardHeight(0) < 4; }},
        {"Disturb", Has(Obstacle)},
        {"Key", Has(Key)},
        {"Question", Has(Question)},
        {"Number", Has(Number)},
        {"Blink", Has(Blink)},
        {"Destiny", Has(Fate)},
        {"Totem", Has(Totem)},
        {"Viror", Has(Viror)},
        {"Balloon", Has(Balloon)}};
    for (const auto& [gimmick, isUsed] : gimmicks) {
        const std::string popup = "UI_TutorialPopup_Gimmick_" + gimmick;
        const auto opensIt = [&](const TutorialData& t) { return t.StepList.at(0).ParentUIName == popup; };
        // ElementsAre with one value demands exactly one such tutorial, so a missing or a second
        // one fails as surely as a wrong stage.
        EXPECT_THAT(Stages(opensIt), testing::ElementsAre(FirstStage(isUsed))) << gimmick;
    }
}

TEST_F(ShippedTutorials, ItemsAndSkinsAreIntroducedAsTheyUnlock) {
    for (const Other_InGameUseItemInfo& item : Tuning().List_InGameUseItem) {
        // The reward must resolve to the same item that the tutorial names. It is looked up only
        // once the item key matches.
        const auto givesIt = [&](const TutorialData& t) {
            return t.ItemKey == item.item_key &&
                   DataManager::Instance().GetItemInfoByRewardKey(t.RewardKey).at(0)->Key == item.item_key;
        };
        EXPECT_THAT(Stages(givesIt), testing::ElementsAre(item.item_open_stage));
    }
    // Entry 1 is the second skin. With a Stage_Key of 20, its tutorial would have to open at stage
    // 21.
    EXPECT_THAT(Stages([](const TutorialData& t) { return t.Key == "SkinOpen"; }),
                testing::ElementsAre(DataManager::Instance().List_SkinInfo.at(1)->Stage_Key + 1));
}

}  // namespace
}  // namespace mivo
