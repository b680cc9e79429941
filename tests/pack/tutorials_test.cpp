#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "pack/packer.h"
#include "support/game_data.h"
#include "support/temp_folder.h"

namespace mivo::pack {
namespace {

/// The tutorial stands on line 2 of the list and its step on line 3.
std::vector<std::string> Mistakes(std::string_view tutorial, std::string_view step) {
    const TempFolder folder;
    folder.Write("content/templates/UI_MainPanel.xml", R"(<Object><Object name="Start"/></Object>)");
    folder.Write("content/templates/UI_TutorialPopup_NewItem.xml", "<Object/>");
    folder.Write("content/tutorials/TutorialList.json", fmt::format(R"({{"TutorialList": [
        {{"Key": "first", "OpenConditionUIName": "UI_MainPanel", {} "StepList": [
            {{"ParentUIName": "UI_MainPanel", "ClickObjectName": "Start", {} "Id": 1}}]}}]}})",
                                                                    tutorial, step));
    std::vector<Step> steps = Steps();
    std::erase_if(steps, [](const Step& s) { return s.name != "PackTemplates" && s.name != "PackTutorials"; });
    return Pack({folder / "content", folder / "out", folder / "cache"}, steps).mistakes;
}

TEST(TutorialPacker, RefusesAListThatTheGameCouldNotRun) {
    LoadShippedGameData();
    EXPECT_THAT(Mistakes(R"("ItemKey": 6, "RewardKey": 21,)", ""), testing::IsEmpty());
    const std::array<std::string_view, 3> cases[] = {
        {R"("ItemKey": 99,)", "", ":2: there is no item 99"},
        {R"("RewardKey": 9999,)", "", ":2: there is no reward 9999"},
        {R"("OpenConditionUIName": "",)", "", ":2: there is no screen"},
        {R"("OpenCondition": 0,)", "", ":2: it needs an OpenConditionStage"},
        {R"("SaveAcount": true,)", "", ":2: unknown member"},
        {R"("ItemKey": "six",)", "", "must be number"},
        {"", R"("ParentUIName": "UI_Nowhere",)", ":3: there is no screen"},
        {"", R"("ActionType": 2,)", ":3: there is no such ActionType"},
        {"", R"("ClickObjectName": "Stop",)", ":3: UI_MainPanel has no object \"Stop\""},
        {"", R"("ClickObjectName": "",)", ":3: the player has nothing to tap"},
        {"", R"("TextKey": "Text_Lost", "TextPosition": "Start",)", "Text_Lost"},
        {"", R"("ParentUIName": "UI_TutorialPopup_NewItem", "ClickObjectName": "",)",
         ":3: this popup needs an ItemKey"},
    };
    for (const auto& [tutorial, step, mistake] : cases) {
        EXPECT_THAT(Mistakes(tutorial, step), testing::ElementsAre(testing::HasSubstr(std::string(mistake))));
    }
    World::Current().Clear();
    EndRun();
}

}  // namespace
}  // namespace mivo::pack
