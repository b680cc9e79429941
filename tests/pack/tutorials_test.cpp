/*
 * Packs a small content folder written on the spot and checks the list of mistakes that comes
 * back. A test splices members into an otherwise sound tutorial list, or adds files beside it, and
 * then looks for fragments of the expected messages. The world and the game data outlive a single
 * call, so both tests end by clearing the world and calling EndRun.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/world.h"
#include "pack/packer.h"
#include "support/game_data.h"
#include "support/temp_folder.h"

namespace mivo::pack {
namespace {

/// The tutorial stands on line 2 of the list and its step on line 3. Only the steps named are run.
std::vector<std::string> Mistakes(std::string_view tutorial, std::string_view step,
                                  const std::map<Path, std::string>& more = {},
                                  const std::set<std::string_view>& packing = {"PackTemplates", "PackTutorials"}) {
    const TempFolder folder;
    folder.Write("content/templates/UI_MainPanel.xml", R"(<Object><Object name="Start"/></Object>)");
    folder.Write("content/templates/UI_TutorialPopup_NewItem.xml", "<Object/>");
    // A spliced text must end in a comma, because another member follows it. It may repeat a
    // member that stands before it, such as ClickObjectName, and the cases below then expect the
    // later value to count. The line breaks matter too, since messages are matched by line number.
    folder.Write("content/tutorials/TutorialList.json", fmt::format(R"({{"TutorialList": [
        {{"Key": "first", "OpenConditionUIName": "UI_MainPanel", {} "StepList": [
            {{"ParentUIName": "UI_MainPanel", "ClickObjectName": "Start", {} "Id": 1}}]}}]}})",
                                                                    tutorial, step));
    for (const auto& [name, text] : more) folder.Write("content" / name, text);
    std::vector<Step> steps = Steps();
    // Erasing from the full list keeps the steps in the order that Steps() gives, whatever the
    // order of the names in the set.
    std::erase_if(steps, [&](const Step& s) { return !packing.contains(s.name); });
    return Pack({folder / "content", folder / "out", folder / "cache"}, steps).mistakes;
}

TEST(TutorialPacker, RefusesAListThatTheGameCouldNotRun) {
    LoadShippedGameData();
    // Item 6 and reward 21 pass, so a mistake reported below comes from the member spliced in and
    // not from the list around it.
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
        // ElementsAre with one matcher demands exactly one mistake, so a case also fails if its
        // member sets off a second message.
        EXPECT_THAT(Mistakes(tutorial, step), testing::ElementsAre(testing::HasSubstr(std::string(mistake))));
    }
    World::Current().Clear();
    EndRun();
}

TEST(TutorialPacker, LeavesItemsAndRewardsUnjudgedWhenTheGameDataIsRefused) {
    EndRun();
    // The only sheet in the folder is one that no table takes, so PackGameData has a mistake of
    // its own to report. Item 99 and reward 9999 are the keys refused in the test above.
    const std::vector<std::string> mistakes =
        Mistakes(R"("ItemKey": 99, "RewardKey": 9999,)", "", {{"sheets/NoSuchTable.csv", "key\n1\n"}},
                 {"PackGameData", "PackTemplates", "PackTutorials"});
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("NoSuchTable.csv: no table takes a sheet")));
    // Each would also pass on an empty list; the expectation before it rules that out.
    EXPECT_THAT(mistakes, testing::Each(testing::Not(testing::HasSubstr("TutorialList.json"))));
    World::Current().Clear();
    EndRun();
}

}  // namespace
}  // namespace mivo::pack
