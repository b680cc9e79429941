/*
 * Feeds faulty and sound game data to the packer and checks the mistakes it reports, each with its
 * file and line. Stage pictures go through ReadStage and CheckStage directly, while sheets, texts
 * and rules between stages need a whole Pack run over a temporary content folder. One picture is
 * followed further, into the map that the game loads from it. The line numbers expected here
 * depend on how many lines the shared settings and headers take up.
 */
#include <gmock/gmock.h>

#include "pack/game_data/checks.h"
#include "pack/packer.h"
#include "support/game_data.h"
#include "support/temp_folder.h"

namespace mivo::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Four lines, so that what follows begins on line 5.
const std::string Settings = "time: 60\nopen: 3\ngroups: 2\nfaces: 4\n";

class GameDataPacker : public testing::Test {
protected:
    void TearDown() override { EndRun(); }

    // A picture that could not be read is not checked, so the lines then hold the reading mistakes
    // alone. The check looks things up in DataManager, which must be loaded before.
    static std::vector<std::string> StageMistakes(const std::string& text) {
        Report report;
        const auto stage = ReadStage({"7.stage", {}, text}, report);
        if (stage) CheckStage(*stage, DataManager::Instance(), report);
        return report.Lines();
    }

    /// Packs the files among sheets that have no rows.
    static std::vector<std::string> PackMistakes(const std::vector<std::pair<Path, std::string>>& files) {
        const TempFolder folder;
        for (const E_DATAINFO_TYPE table : EnumValues<E_DATAINFO_TYPE>()) {
            // MapInfo gets no sheet, since its rows are made from the stage files. Count ends the
            // enumeration and is no table.
            if (table == E_DATAINFO_TYPE::MapInfo || table == E_DATAINFO_TYPE::Count) continue;
            folder.Write(fmt::format("content/sheets/{}.csv", EnumName(table)), Header(table));
        }
        // Written after the empty sheets, so a file of the same name replaces the one that has a
        // header alone.
        for (const auto& [name, text] : files) folder.Write("content" / name, text);
        std::vector<Step> steps = Steps();
        // Leaves out the other steps, whose sources this folder does not have.
        std::erase_if(steps, [](const Step& step) { return step.name != "PackGameData" && step.name != "PackTexts"; });
        return Pack({folder / "content", folder / "out", folder / "cache"}, steps).mistakes;
    }
    static std::vector<std::string> PackMistakes(const Path& name, const std::string& text) {
        return PackMistakes({{name, text}});
    }

    static std::string Header(E_DATAINFO_TYPE table) {
        std::string header = "key";
        for (const ColumnSpec& column : DeclaredColumns(table)) header += "," + column.name;
        return header + "\n";
    }
};

TEST_F(GameDataPacker, APictureBecomesTheMapThatTheGameLoads) {
    Report report;
    // The setting after the first picture begins the second phase. Cells may stand apart or
    // together: a . X and B#9 are three cells each.
    const std::string text = Settings + "bushes: top right\n| a . X | < // a comment\n| B#9 | >\n" +
                             "faces: 2\nrows: cycle\n| o o o |\n| o ? * |";
    const StagePicture stage = ReadStage({"007_name.stage", {}, text}, report).value();
    ASSERT_TRUE(DataManager::Instance().LoadAtOnce(ToGameData({{E_DATAINFO_TYPE::MapInfo, ToSheet({stage})}})));

    const msDataInfoMapInfo& map = *DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(7);
    EXPECT_EQ(std::tuple(map.TimeLimit, map.Difficulty, map.PhaseCount), std::tuple(60, 3, 2));
    const MapInfo_Phase& first = *map.GetPhaseData(1);
    using Grid = std::vector<std::vector<int>>;
    // A rim of empty cells surrounds the picture, so 3 by 2 cells become 5 by 4. Row one reads a =
    // 201, the dot = 0 and X = 5001.
    EXPECT_EQ(first.ListMapInfo,
              (Grid{{0, 0, 0, 0, 0}, {0, 201, 0, 5001, 0}, {0, 6602, 9001, 5309, 0}, {0, 0, 0, 0, 0}}));
    // The marks behind the rows: < gives 1 and > gives 2.
    EXPECT_THAT(first.ListJustifyBlock, ElementsAre(1, 2));
    EXPECT_TRUE(first.IsTopBushed && first.IsRightBushed && !first.IsBottomBushed && !first.IsLeftBushed);
    EXPECT_TRUE(map.GetPhaseData(2)->IsMoveBlockRow && !first.IsMoveBlockRow);
}

TEST_F(GameDataPacker, AFaultyStageIsReportedAtItsLine) {
    LoadShippedGameData();
    // Two X with an x are accepted, whereas two X with a y leave lock 5102 without a key in the
    // cases below.
    EXPECT_THAT(StageMistakes(Settings + "| o ? X X x |"), IsEmpty());
    const std::pair<std::string, std::string> cases[] = {
        {"", ":4: the phase has no picture"},
        {"| o w |", ":5: the legend has no \"w\""},
        {"| o o |\n| o |", ":6: every row must be as wide"},
        {"| o o | <\n| o o |", ":4: either every row slides"},
        {"| ooooo ooooo . |", ":4: with its open sides the board is 13 x 3"},
        {"speed: 3\n| o o |", ":5: unknown setting"},
        {"| o o * |", ":4: an odd count of dealt faces"},
        {"| T T 1 |", ":4: an odd count of block 5301"},
        {"| X X y |", ":4: lock 5102 has no key"},
        {"goal: Totem\n| o o |", ":4: Totem blocks and the goal Totem"},
        {"goal: Viror\n| o C o |", ":6: a viror needs 3 hits from 2"},
        {"goal: Balloon\n| # o |\n| o . |\n| ^ . |", ":8: a balloon needs"},
        {"| o o |\nfaces: 12\n| o o |", ":6: the stage's groups have only 11 faces"},
    };
    for (const auto& [text, mistake] : cases) {
        EXPECT_THAT(StageMistakes(Settings + text), ElementsAre(HasSubstr("7.stage" + mistake))) << text;
    }
}

TEST_F(GameDataPacker, AFaultyRowIsReportedAtItsLine) {
    using enum E_DATAINFO_TYPE;
    const std::tuple<E_DATAINFO_TYPE, std::string, std::string> cases[] = {
        {ComboRewardInfo, "# comment\n1,2,77", ":3: RewardKey: no row of RewardInfo has the key \"77\""},
        {ComboRewardInfo, "1,two,0", ":2: Combo: \"two\" is no INT"},
        {ComboRewardInfo, "1,2,0\n1,3,0", ":3: the key \"1\""},
        {ComboRewardInfo, "1,2", ":2: 2 cells under 3 columns"},
        {RewardInfo, "1,1,FOUND", ":2: Log_RSN: there is no member"},
        {ProfilePhotoInfo, "1,nobody", ":2: unknown sprite \"nobody\""},
        {PushInfo_StringGroup, "1,1,Text_None,,1", ":2: unknown text \"Text_None\""},
        {BannedWordsInfo, "1,", ":2: an empty banned word"},
        {AbilityDetailInfo, "1,1,All,0,0,0,0,0,0,0\n2,1,All,0,0,5,4,0,0,0", ":3: the game refuses this row"},
    };
    for (const auto& [table, rows, mistake] : cases) {
        const std::string file = fmt::format("sheets/{}.csv", EnumName(table));
        EXPECT_THAT(PackMistakes(file, Header(table) + rows), Contains(HasSubstr(file + mistake)));
    }
    // Stage 2 stands alone here, and stage numbers must begin at 1 without a gap.
    EXPECT_THAT(PackMistakes("stages/2.stage", Settings + "| o o |"), Contains(HasSubstr("stage 1 should come here")));
    EXPECT_THAT(PackMistakes("text/game/a.csv", "Key,ENG\nk,a\nk,b"), Contains(HasSubstr("a.csv:3: ")));
}

TEST_F(GameDataPacker, NoTwoStagesShareAGridWhateverTheirGimmicks) {
    const std::string first = Settings + "| o o |\n| o o |";
    // The second stage differs in its blocks but fills the same 2 by 2 cells, which is enough to
    // be refused. A third row makes it another grid.
    EXPECT_THAT(PackMistakes({{"stages/1.stage", first}, {"stages/2.stage", Settings + "| T T |\n| o o |"}}),
                Contains(HasSubstr("2.stage: this grid is that of stage 1")));
    EXPECT_THAT(PackMistakes({{"stages/1.stage", first}, {"stages/2.stage", Settings + "| o o |\n| o o |\n| o o |"}}),
                Not(Contains(HasSubstr("grid"))));
}

TEST(Csv, QuotesKeepCommasAndQuotes) {
    Report report;
    const Csv csv = ReadCsv({"a.csv", {}, "A,B,C\r\n\"x, \"\"y\"\"\", z ,\r\n\"open,b,c"}, report);
    ASSERT_EQ(csv.rows.size(), 1U);
    EXPECT_EQ(std::tuple(csv.rows[0]["A"], csv.rows[0]["B"], csv.rows[0]["C"]), std::tuple("x, \"y\"", "z", ""));
    EXPECT_THAT(report.Lines(), ElementsAre(HasSubstr("a.csv:3: ")));
}

}  // namespace
}  // namespace mivo::pack
