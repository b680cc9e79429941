// A phase's cells before the first shuffle, and the scale that its board is drawn at.
#include "puzzle/rules/phase_layout.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/game_data.h"

namespace mivo {
namespace {

// Lays out phases from a small block table that SetUp loads, so that cells can be checked by key.
// In these maps 1 marks a cell waiting for a face, 101 to 103 are the faces, 1001 is a question
// cover over a face, 9001 is an obstacle and 0 is an empty cell.
class PhaseLayout : public EngineTest {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running on a table that did not load,
        // and prints the loader's own error text.
        ASSERT_TRUE(DataManager::Instance().LoadAtOnce(nlohmann::json::array({TestSheet("BlockInfo", R"([
            {"key": 1, "IsClearable": true},
            {"key": 101, "MatchGroup": 101, "IsClearable": true},
            {"key": 102, "MatchGroup": 102, "IsClearable": true},
            {"key": 103, "MatchGroup": 103, "IsClearable": true},
            {"key": 1001, "MatchGroup": 1001, "E_Block_Type": "Question", "IsClearable": true},
            {"key": 9001, "MatchGroup": 9001, "E_Block_Type": "Obstacle"}])")})))
            << DataManager::Instance().Load_Bin_errStr;
    }

    /// The playing field of the rows, in a ring of `ring` cells.
    static msDataInfoMapInfo Map(const std::vector<std::vector<int>>& field, MapInfo_Phase phase = {}, int ring = 0) {
        // The field needs at least one row, and no row may be shorter than the first, since the
        // first row sets the width for all.
        msDataInfoMapInfo map;
        map.Map_height = static_cast<int>(field.size());
        map.Map_width = static_cast<int>(field[0].size());
        phase.Phase = 1;
        // The stored cells include the ring, while Map_width and Map_height do not. A field 2 wide
        // and 1 high is stored as 4 by 3, with its first cell at row 1, column 1.
        phase.ListMapInfo.assign(map.Map_height + 2, std::vector<int>(map.Map_width + 2, ring));
        for (int y = 0; y < map.Map_height; ++y) {
            for (int x = 0; x < map.Map_width; ++x) phase.ListMapInfo[y + 1][x + 1] = field[y][x];
        }
        map.ListMapPhase = {phase};
        return map;
    }

    static std::vector<const msDataInfoBlockInfo*> Faces(std::initializer_list<int> keys) {
        // The order of the keys matters, because the faces are dealt in it.
        std::vector<const msDataInfoBlockInfo*> faces;
        for (const int key : keys) faces.push_back(DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(key));
        return faces;
    }

    static std::vector<int> Keys(const Grid<BlockInfo>& cells) {
        // The keys come row by row from the top, with 0 for a blank cell.
        std::vector<int> keys;
        for (const BlockInfo& cell : cells) keys.push_back(cell.Key());
        return keys;
    }
};

const BlockInfo& At(const Grid<BlockInfo>& cells, int x, int y) {
    return cells[Cell{x, y}];
}

constexpr MapInfo_Phase AllBushed{
    .IsTopBushed = true, .IsBottomBushed = true, .IsLeftBushed = true, .IsRightBushed = true};

TEST_F(PhaseLayout, ABushedSideLeavesItsPartOfTheRingOff) {
    // No side is bushed, so the ring adds a column or row on every side: 2 by 1 becomes 4 by 3.
    const msDataInfoMapInfo open = Map({{101, 102}}, {}, 9001);
    const Grid<BlockInfo> withRing = LayOutPhase(open, open.ListMapPhase[0], {});
    EXPECT_EQ(withRing.Width(), 4);
    EXPECT_EQ(withRing.Height(), 3);
    EXPECT_EQ(At(withRing, 0, 0).Key(), 9001) << "the ring's corner is read into the board's";
    EXPECT_EQ(At(withRing, 1, 1).Key(), 101);

    const msDataInfoMapInfo bushed = Map({{101, 102}}, AllBushed);
    const Grid<BlockInfo> bare = LayOutPhase(bushed, bushed.ListMapPhase[0], {});
    EXPECT_THAT(Keys(bare), testing::ElementsAre(101, 102));
    // Positions count from the board's own corner. Without the ring 102 stands in column 1; with
    // it, it would be in column 2.
    EXPECT_EQ(At(bare, 1, 0).IndexX, 1);

    // Just the right and bottom parts of the ring remain, which makes 3 columns and 2 rows. The
    // field starts in the corner, and the four 9001s are the cell to its right and the row below.
    MapInfo_Phase topAndLeft{.IsTopBushed = true, .IsLeftBushed = true};
    const msDataInfoMapInfo half = Map({{101, 102}}, topAndLeft, 9001);
    const Grid<BlockInfo> cornered = LayOutPhase(half, half.ListMapPhase[0], {});
    EXPECT_EQ(cornered.Width(), 3);
    EXPECT_THAT(Keys(cornered), testing::ElementsAre(101, 102, 9001, 9001, 9001, 9001));
}

TEST_F(PhaseLayout, DealsEachFaceTwiceInTurnAndQuestionCellsKeepTheirCover) {
    const msDataInfoMapInfo map = Map({{1, 1, 9001, 1, 1}, {1, 1001, 1, 0, 1}}, AllBushed);
    // Eight cells take a face, in reading order and in twos: 101, 102, 103 and then 101 again. The
    // obstacle and the empty cell take none and do not use up a turn. The question cell is the
    // second to get 103.
    const Grid<BlockInfo> cells = LayOutPhase(map, map.ListMapPhase[0], Faces({101, 102, 103}));
    EXPECT_THAT(Keys(cells), testing::ElementsAre(101, 101, 9001, 102, 102, 103, 103, 101, 0, 101));
    // The face goes into Key and the cover 1001 stays in Sub_Key; a plain cell has 0 there.
    EXPECT_EQ(At(cells, 1, 1).Sub_Key(), 1001);
    EXPECT_EQ(At(cells, 0, 0).Sub_Key(), 0);

    const Grid<BlockInfo> faceless = LayOutPhase(map, map.ListMapPhase[0], {});
    EXPECT_EQ(At(faceless, 0, 0).Key(), 0) << "with no faces to deal the cell stays blank";
}

TEST_F(PhaseLayout, NarrowBoardsAreDrawnLargerAndTheWidestSmaller) {
    struct Case {
        int fieldWidth;
        MapInfo_Phase phase;
        bool fillsOuterColumns;
        float scale;
    };
    // The ring widens a board unless its side is bushed. A field of 9 with filled outer columns is
    // 9 columns wide when fully bushed, 10 when bushed on the left and 11 in a whole ring. The
    // last case and the one for 10 empty-sided columns both give a scale of 1.
    const Case cases[] = {
        {9, AllBushed, true, 1.1f},
        {10, AllBushed, false, 1.f},
        {8, {}, false, 1.15f},
        {10, {}, false, 1.15f},
        {9, {}, true, 1.f},
        {10, {}, true, 0.95f},
        {9, {.IsLeftBushed = true}, true, 1.f},
    };
    for (const auto& [fieldWidth, phase, fillsOuterColumns, scale] : cases) {
        std::vector<int> row(fieldWidth, 0);
        row[fieldWidth / 2] = 101;
        // These are the outer columns of the field, not of the ring, which Map fills with 0. For a
        // field of 10 in a ring, filling them takes the scale from 1.15 down to 0.95.
        if (fillsOuterColumns) row.front() = row.back() = 9001;
        const msDataInfoMapInfo map = Map({row, row}, phase);
        const Grid<BlockInfo> cells = LayOutPhase(map, map.ListMapPhase[0], {});
        EXPECT_FLOAT_EQ(BoardScale(cells, map.ListMapPhase[0]), scale)
            << cells.Width() << " columns, outer ones filled: " << fillsOuterColumns;
    }
}

}  // namespace
}  // namespace mivo
