// The moves after a clear, made on boards drawn as text.
#include "puzzle/rules/row_moves.h"

#include <gtest/gtest.h>

#include "puzzle/board_picture.h"

namespace mivo {
namespace {

// The swaps are made one after another on a copy, so a later swap sees what the earlier ones
// moved. Their order is part of the result.
std::vector<std::string> Moved(std::vector<std::string> rows, const std::vector<CellSwap>& swaps) {
    for (const auto& [from, to] : swaps) std::swap(rows[from.y][from.x], rows[to.y][to.x]);
    return rows;
}

// The size is taken from the drawing, lanes included. It needs at least one row, and the first row
// gives the width.
PlayingField FieldOf(const std::vector<std::string>& rows, const MapInfo_Phase& phase = {}) {
    return {phase, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
}

using Rows = std::vector<std::string>;

TEST(RowMoves, RowsCycleUpWithinTheLanes) {
    const Rows board{".....", ".abc.", ".d.e.", ".fgh.", ".i.j.", ".klm.", "....."};
    // The outer ring is the lanes and stays put. The five rows inside move up by one and the top
    // one, "abc", goes to the bottom; gaps such as the one in "d.e" travel with their row.
    EXPECT_EQ(Moved(board, CycleRows(FieldOf(board))),
              (Rows{".....", ".d.e.", ".fgh.", ".i.j.", ".klm.", ".abc.", "....."}));

    const MapInfo_Phase bushed{.IsTopBushed = true, .IsRightBushed = true};
    const Rows noLanes{".abc", ".def", "...."};
    EXPECT_EQ(Moved(noLanes, CycleRows(FieldOf(noLanes, bushed))), (Rows{".def", ".abc", "...."}))
        << "without its lane the last column moves with its row";
}

TEST(RowMoves, ARowClosesUpTowardItsSideAndKeepsItsOrder) {
    const Rows board{".......", ".a.b.c.", "......."};
    const PlayingField field = FieldOf(board);
    const BoardPicture picture(board);
    // The lanes are columns 0 and 6, so the row closes up against column 1 or, with true, against
    // column 5.
    EXPECT_EQ(Moved(board, JustifyRow(picture.filled, field, 1, false))[1], ".abc...");
    EXPECT_EQ(Moved(board, JustifyRow(picture.filled, field, 1, true))[1], "...abc.");
    EXPECT_TRUE(JustifyRow(picture.filled, field, 0, false).empty());
}

TEST(RowMoves, ABalloonRisesToTheFirstBlockAboveOrGetsOut) {
    const BoardPicture board({".a.", ".#.", "bc.", ".^."});
    // The balloon is the "c" in column 1, row 2, and row 0 is the top. A result of 2 means that it
    // stays where it is.
    EXPECT_EQ(BalloonGoalRow(board.filled, {1, 2}, std::nullopt), 2) << "the rock right above holds it";
    const BoardPicture open({"...", ".a.", "bcb", ".^."});
    EXPECT_EQ(BalloonGoalRow(open.filled, {1, 2}, std::nullopt), 2);
    EXPECT_EQ(BalloonGoalRow(open.filled, {1, 2}, Cell{1, 1}), 0) << "the partner leaves with the cleared block";
    const BoardPicture gap({".a.", "...", ".c.", ".^."});
    // Row 1 is free and the "a" in row 0 stops it there, one row up.
    EXPECT_EQ(BalloonGoalRow(gap.filled, {1, 2}, std::nullopt), 1);
}

}  // namespace
}  // namespace mivo
