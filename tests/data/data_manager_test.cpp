/*
 * Feeds small JSON sheets to the shared DataManager and checks what it accepts, what it refuses
 * and what it derives from the rows. Most tests go through Load, which gives its verdict in the
 * call, while two use LoadData, whose outcome shows after some frames have been stepped. The
 * manager is one instance for the whole program, so the loops that try case after case rely on
 * each load replacing what the one before it left. A refused load is told by its return value or
 * by the error text, which names the sheet at fault.
 */
#include <gmock/gmock.h>

#include "data/tables/weighted_draw.h"
#include "support/engine_test.h"
#include "support/game_data.h"

namespace mivo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class GameData : public EngineTest {
protected:
    // Loads within the call, so a test can look at the tables on its next line without stepping
    // frames.
    bool Load(const std::vector<json>& sheets) { return data.LoadAtOnce(sheets); }

    /// A stage of 2 x 1 with these cells changed.
    static json Map(std::string_view changes) {
        // The base row must itself be valid, or the refusal tests would pass for the wrong reason.
        // Each block row has Map_Width + 2 = 4 cells and there are Map_Height + 2 = 3 rows, so the
        // border is part of the text.
        json row = R"({"key": 1, "Map_Width": 2, "Map_Height": 1, "PhaseCount": 1, "BlockGroups": "[1. 2]",
            "P1_Blocks": "[[0.0.0.0] [0..1.1.0][0.0.0.0]]", "P1_Pairs": 2, "P1_TopBushed": true,
            "P1_BottomBushed": false, "P1_LeftBushed": false, "P1_RightBushed": false, "P1_JustifyBlocks": "[2]",
            "P1_MoveBlockRow": false})"_json;
        // Replaces whole top-level values, so a change may also give the row another key or add
        // columns of a second phase.
        row.update(json::parse(changes));
        return TestSheet("MapInfo", json::array({row}).dump());
    }

    DataManager& data = DataManager::Instance();
};

TEST_F(GameData, MalformedFilesEndAsFailedLoads) {
    // Each file is wrong one level deeper than the one before: no array, no sheet, no name, no
    // rows, a row that is no object, a row without cells. The last one names a table that does not
    // exist.
    const std::pair<json, std::string> cases[] = {
        {json::object(), "Load Fail json is no array of sheets"},
        {"[null]"_json, "Load Fail json empty"},
        {"[3]"_json, "Unnamed sheet Load Fail"},
        {R"([{"name": "AdInfo"}])"_json, "AdInfo Load Fail"},
        {R"([{"name": "AdInfo", "field": [[]]}])"_json, "AdInfo Load Fail"},
        {R"([{"name": "AdInfo", "field": [{"key": 1, "servicetype": 1}]}])"_json, "AdInfo Load Fail"},
        {R"([{"name": "Count", "field": [{"key": 1, "servicetype": 1}]}])"_json, "Count Load Fail"},
    };
    for (const auto& [file, error] : cases) {
        data.LoadData(file);
        // LoadData spreads its work over frames, so the error can be read after stepping.
        Step(4);
        EXPECT_EQ(data.Load_Bin_errStr, error) << file;
        EXPECT_FALSE(data.Load_Complete) << file;
    }
}

TEST_F(GameData, ABadRowFailsItsSheet) {
    // One broken rule a line: a key of zero, an unknown service type, a number beyond 32 bits,
    // text that is no block type, two skins for one block, and a minimum above its maximum.
    // 4294967297 is 2^32 + 1, which would pass as a plausible 1 if it were cut to an int.
    const std::pair<std::string, std::string> cases[] = {
        {"SkinInfo", R"([{"key": 0}])"},
        {"SkinInfo", R"([{"key": 1, "servicetype": 7}])"},
        {"SkinInfo", R"([{"key": 1, "Stage_Key": "4294967297"}])"},
        {"BlockInfo", R"([{"key": 1, "E_Block_Type": "normal"}])"},
        {"BlockSkinInfo", R"([{"key": 1, "BlockInfoKey": 5}, {"key": 2, "BlockInfoKey": 5}])"},
        {"AbilityDetailInfo", R"([{"key": 1, "MinValue_02": 3, "MaxValue_02": 2}])"},
    };
    for (const auto& [name, rows] : cases) {
        EXPECT_FALSE(Load({TestSheet(name, rows)})) << rows;
        EXPECT_EQ(data.Load_Bin_errStr, name + " Load Fail");
    }
    const json skins = TestSheet("SkinInfo", R"([{"key": 1}])");
    // The second copy repeats key 1 and fails the load, but the record of the first copy stays
    // listed.
    EXPECT_FALSE(Load({skins, skins}));
    EXPECT_EQ(data.List_SkinInfo.size(), 1U) << "a refused record must not linger in an index";
}

TEST_F(GameData, LoadsOnlyItsOwnRowsAndStartsAfreshEachTime) {
    // Rows of service types 2 and 4 are dropped, which leaves key 2. The block skin comes before
    // the block that it refers to, so references must not depend on the order of the sheets. Names
    // are matched by case: "skininfo" is passed over, and its row 9 neither loads nor fails the
    // file.
    const json file = {
        TestSheet("SkinInfo", R"([{"key": 1, "servicetype": 2}, {"key": 2}, {"key": 3, "servicetype": 4}])"),
        TestSheet("BlockSkinInfo", R"([{"key": 1, "BlockInfoKey": 1}])"), TestSheet("BlockInfo", R"([{"key": 1}])"),
        R"({"name": "skininfo", "field": [{"key": 9, "servicetype": 1}]})"_json};
    data.LoadData(file);
    // Asks again while the first load is still under way. If both filled the tables, the block
    // skin below would be listed twice.
    data.LoadData(file);
    EXPECT_FALSE(data.Load_Complete);
    Step(4);
    ASSERT_TRUE(data.Load_Complete);
    EXPECT_THAT(data.List_SkinInfo, ElementsAre(data.GetDataInfo<msDataInfoSkinInfo>(2)));
    EXPECT_EQ(data.Dic_NormalBlockSkinInfo.at(0).size(), 1U);
}

TEST_F(GameData, MapsParseIntoPhasesAndAreSorted) {
    // The keys arrive as 3, 2, 1 and must come out ascending. The map with key 2 announces two
    // phases but leaves the blocks of the second empty, which is allowed and gives no phase 2.
    ASSERT_TRUE(Load({Map(R"({"key": 3})"), Map(R"({"key": 2, "PhaseCount": 2, "P2_Blocks": ""})"), Map("{}")}));
    ASSERT_EQ(data.Dic_mapInfo.size(), 3U);
    const msDataInfoMapInfo& map = *data.Dic_mapInfo[1];
    EXPECT_EQ(data.Dic_mapInfo[0]->Key, 1);
    EXPECT_EQ(map.Key, 2);
    EXPECT_THAT(map.ListBlockGroup, ElementsAre(1, 2));
    EXPECT_FALSE(map.GetPhaseData(2));
    const MapInfo_Phase& phase = *map.GetPhaseData(1);
    // The middle row is written as "0..1.1.0"; the gap between the two dots adds no cell, so four
    // cells remain.
    EXPECT_THAT(phase.ListMapInfo[1], ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(phase.ListJustifyBlock, ElementsAre(2));
    // One row of the map itself gives a board of 2 here, because the bushed top takes away one of
    // the two border rows.
    EXPECT_EQ(phase.BoardHeight(map.Map_height), 2);
}

TEST_F(GameData, MapsThatTheBoardCouldNotBuildAreRefused) {
    // Width 3 would need five cells a row, and PhaseCount 2 has no columns for its second phase.
    // The largest int as height must be refused without overflowing when the border rows are
    // added.
    for (const char* change :
         {R"({"BlockGroups": "[]"})", R"({"P1_JustifyBlocks": "1.1"})", R"({"Map_Width": 3})", R"({"PhaseCount": 2})",
          R"({"P1_Blocks": "[]"})", R"({"P1_Blocks": "[0.0.0.0][0.1.1][0.0.0.0]"})",
          R"({"P1_Blocks": "[0.0.0.0],[0.1.1.0][0.0.0.0]"})", R"({"Map_Height": 2147483647})"}) {
        EXPECT_FALSE(Load({Map(change)})) << change;
    }
    const std::string row = "[0.0.0.0.0.0.0.0.0.0.0.0.0]";
    // A width of 11 takes 13 cells a row with its borders, which is too wide. Bushing the left
    // side drops one column, and the resulting 12 are accepted, so the limit applies to the board
    // and not to the text.
    json wide = {{"Map_Width", 11}, {"P1_Blocks", row + row + row}};
    EXPECT_FALSE(Load({Map(wide.dump())}));
    wide["P1_LeftBushed"] = true;
    EXPECT_TRUE(Load({Map(wide.dump())}));
}

TEST(WeightedDraw, ARowTakesTheDrawThatEqualsItsRunningSum) {
    const int weights[] = {3000, 2000};
    const std::vector<const int*> rows = {&weights[0], &weights[1]};
    // The running sums are 3000 and 5000, and a row takes each draw up to and including its own
    // sum. Hence 3000 is the last draw of the first row, 3001 the first of the second, and 5001 is
    // past the end and picks nothing.
    EXPECT_EQ(PickWeighted(rows, std::identity(), 3000), rows[0]);
    EXPECT_EQ(PickWeighted(rows, std::identity(), 3001), rows[1]);
    EXPECT_EQ(PickWeighted(rows, std::identity(), 5001), nullptr);
}

TEST_F(GameData, RewardsAndAbilitiesGiveTheirFixedRowsAndOneDrawn) {
    ASSERT_TRUE(Load({TestSheet("RewardInfo", R"([{"key": 1, "RewardGroup": 4}])"), TestSheet("RewardGroupInfo", R"([
                          {"key": 1, "RewardGroup": 4, "E_RewardGiveType": "Random", "Reward_Rate": 5000},
                          {"key": 2, "RewardGroup": 4, "E_RewardGiveType": "Random", "Reward_Rate": 5000},
                          {"key": 3, "RewardGroup": 4, "E_RewardGiveType": "Ad_All"},
                          {"key": 4, "RewardGroup": 4, "E_RewardGiveType": "All", "Value": 9}])"),
                      TestSheet("ComboRewardInfo", R"([{"key": 1, "Combo": 5, "RewardKey": 1}])"),
                      TestSheet("AbilityInfo", R"([{"key": 1, "AbilityDetailGroup": 2}])"),
                      TestSheet("AbilityDetailInfo", R"([{"key": 1, "AbilityDetailGroup": 2, "BlockInfoKey_01": 8,
                                                          "MinValue_01": 2, "MaxValue_01": 4}])")}));
    std::set<int> drawn;
    std::set<int> amounts;
    // The draws are random, so they are repeated until every outcome has practically come up:
    // missing one of two equal rewards in 100 tries has a chance of about 2 in 2^100.
    for (int i = 0; i < 100; ++i) {
        const RewardRows rows = data.GetReceiveRewardByRewardKey(1);
        // The "All" row comes first and one of the two "Random" rows follows. The "Ad_All" row is
        // held back.
        ASSERT_EQ(rows.size(), 2U);
        drawn.insert(rows[1]->Key);
        const auto targets = data.GetApplyDetailInfo(1);
        ASSERT_EQ(targets.size(), 2U);
        amounts.insert(targets[0].value);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2));
    // Both bounds of the range can be drawn.
    EXPECT_THAT(amounts, ElementsAre(2, 3, 4));
    // Combo 5 leads to reward 1, whose "All" row carries the 9. A combo without a row is worth 0.
    EXPECT_EQ(data.GetRewardValuebyCombo(5), 9);
    EXPECT_EQ(data.GetRewardValuebyCombo(6), 0);
}

TEST_F(GameData, TheLastConstantAndTheFirstListEntryWin) {
    // For constants a later row overwrites an earlier one, for list entries the first stays. Names
    // are matched by case, so "staminamax" with its 7 changes nothing, and a constant held as a
    // float takes Float1 rather than Int1.
    ASSERT_TRUE(Load({TestSheet("OtherDataInfo", R"([{"key": 1, "Name": "StaminaMax", "Int1": 3},
                          {"key": 2, "Name": "StaminaMax", "Int1": 5}, {"key": 3, "Name": "staminamax", "Int1": 7},
                          {"key": 4, "Name": "InGameComboHoldingTime", "Int1": 1, "Float1": 2.5}])"),
                      TestSheet("OtherDataListInfo", R"([
                          {"key": 1, "Type": "InGame_Combo", "Param1": "10", "Param2": "1"},
                          {"key": 2, "Type": "InGame_Combo", "Param1": "10", "Param2": "2"},
                          {"key": 3, "Type": "InGame_UseItem", "Param1": "Hint", "Param2": "6", "Param3": "4"}])")}));
    EXPECT_EQ(Tuning().StaminaMax, 5);
    EXPECT_EQ(Tuning().InGameComboHoldingTime, 2.5F);
    EXPECT_EQ(Tuning().Dic_InGameCombo.at(10), 1);
    EXPECT_TRUE(Tuning().List_InGameUseItem.empty());
}

TEST_F(GameData, TheShippedStagesDealTheirFacesAndShowEveryGoalAndKindOfBlock) {
    LoadShippedGameData();
    std::set<E_Clear_Type> goals;
    std::set<E_Block_Type> kinds;
    for (const msDataInfoMapInfo* map : data.Dic_mapInfo) {
        goals.insert(map->Clear_Type);
        for (const MapInfo_Phase& phase : map->ListMapPhase) {
            const auto faces = data.GetUseShuffleNormalList(Tuning().BlockSkinGroupKey, *map, phase);
            // The set removes repeated faces, so its size tells how many different faces were
            // dealt, which must be the pairs that the phase asks for.
            EXPECT_EQ(std::ssize(std::set(faces.begin(), faces.end())), phase.Pairs) << map->Key;
            for (const int key : phase.ListMapInfo | std::views::join) {
                // A 0 marks a cell without a block and has no row to look up.
                if (key != 0) kinds.insert(data.GetDataInfo<msDataInfoBlockInfo>(key)->BlockType);
            }
        }
    }
    // Count and None stand behind the last real value of their enums, so their numbers equal how
    // many goals and kinds there are.
    EXPECT_EQ(std::ssize(goals), static_cast<int>(E_Clear_Type::Count));
    EXPECT_EQ(std::ssize(kinds), static_cast<int>(E_Block_Type::None));
}

}  // namespace
}  // namespace mivo
