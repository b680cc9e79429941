#include "puzzle/rules/path_search.h"

#include <gtest/gtest.h>

#include <deque>

#include "puzzle/board_picture.h"
#include "puzzle/rules/reachability.h"

namespace mivo {
namespace {

/// Breadth first over cells, headings and turns, one step at a time: it shares nothing with the searches under test.
CellSet ReachedByBreadthFirst(const CellSet& open, Cell start) {
    struct Walker {
        Cell cell;
        int heading;
        int turns;
    };
    constexpr Cell Headings[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::deque<Walker> walkers{{start, 0, 0}, {start, 1, 0}, {start, 2, 0}, {start, 3, 0}};
    CellSet seen[4][3], reached;
    for (; !walkers.empty(); walkers.pop_front()) {
        const auto [from, heading, turns] = walkers.front();
        const Cell cell = from + Headings[heading];
        if (cell.x < 0 || cell.y < 0 || cell.x >= CellSet::Width || cell.y >= CellSet::Height) continue;
        if (cell != start) reached.Add(cell);
        if (!open.Has(cell) || seen[heading][turns].Has(cell)) continue;
        seen[heading][turns].Add(cell);
        walkers.push_back({cell, heading, turns});
        if (turns == 2) continue;
        for (const int turn : {1, 3}) walkers.push_back({cell, (heading + turn) % 4, turns + 1});
    }
    return reached;
}

bool IsWalkable(const CellSet& open, Cell start, const Corners& corners, Cell end) {
    for (const Cell corner : corners) {
        if (!open.Has(corner) || !FindStraightBlocks(open, std::exchange(start, corner), corner)) return false;
    }
    return corners.size() <= 2 && FindStraightBlocks(open, start, end);
}

TEST(PathSearch, AgreesWithABreadthFirstSearchOnRandomBoards) {
    Random random(7);
    int joined = 0, apart = 0;
    for (int round = 0; round < 400; ++round) {
        const std::vector<std::string> rows = BoardPicture::RandomRows(random, "a");
        const BoardPicture board(rows);
        Reachability reach(board.open);
        Reachability searched = Reachability::BySearch(board.open);
        for (const BlockInfo& start : board.blocks) {
            const CellSet expected = ReachedByBreadthFirst(board.open, start.Index());
            CellSet closed = expected;
            for (int y = 0; y < CellSet::Height; ++y) closed.rows[y] &= ~board.open.rows[y];
            // Both ways find the same cells, each by a search of its own or all at once.
            ASSERT_EQ(searched.From(start.Index()).rows, closed.rows) << testing::PrintToString(rows);
            ASSERT_EQ(reach.From(start.Index()).rows, closed.rows) << testing::PrintToString(rows);
            for (const BlockInfo& end : board.blocks) {
                const auto path = FindPath(board.open, start.Index(), end.Index());
                const bool exists = expected.Has(end.Index());
                ++(exists ? joined : apart);
                ASSERT_TRUE(path.has_value() == exists && reach.From(start.Index()).Has(end.Index()) == exists &&
                            (!path || IsWalkable(board.open, start.Index(), *path, end.Index())))
                    << testing::PrintToString(std::tuple(rows, start.Index(), end.Index()));
            }
        }
    }
    EXPECT_GT(std::min(joined, apart), 10'000);
}

struct PathCase {
    std::vector<std::string> rows;
    Corners corners;
};

/// From "S" to "T".
template <class Search>
void ExpectCorners(const std::vector<PathCase>& cases, Search search) {
    for (const auto& [rows, corners] : cases) {
        const BoardPicture board(rows);
        const auto at = [&](char sign) { return std::ranges::find(board.blocks, sign, &BlockInfo::Key)->Index(); };
        EXPECT_EQ(search(board, at('S'), at('T')), corners) << testing::PrintToString(rows);
    }
}

TEST(PathSearch, SetsOutSidewaysTowardTheEndAndTurnsEarly) {
    ExpectCorners({{{"ST"}, {}},
                   {{"S..", "..T"}, {{1, 0}, {1, 1}}},
                   {{"..S", "T#."}, {{0, 0}}},
                   {{"S#.", "...", "..T"}, {{0, 1}, {2, 1}}},
                   {{"...", "...", "S#T", "..."}, {{0, 1}, {2, 1}}},
                   {{".S.", ".#.", ".T."}, {{2, 0}, {2, 2}}},
                   {{"....", ".S#.", ".#.T", "...."}, {{1, 0}, {3, 0}}}},
                  [](const BoardPicture& board, Cell start, Cell end) { return FindPath(board.open, start, end); });
}

TEST(PathSearch, ShowsWhyAPairFailed) {
    ExpectCorners(
        {
            // Only the board's last cell to the right of T is reached in two turns, and it does not count.
            {{"....", "S##.", "##T."}, {{2, 1}}},
            // Left of T the look stops at a rock: the cell before it is reached over the top.
            {{".....", "S#.#.", "##.T#", "#####"}, {{0, 0}, {2, 0}, {2, 2}}},
            // Right of T it runs to the edge: the cell before the last one is reached.
            {{".....", "S##.#", "##T..", "#####"}, {{0, 0}, {3, 0}, {3, 2}}},
            // Nothing is reached: one column is a straight line, one row too, and else the corner of the two.
            {{"S", "#", "T"}, {}},
            {{"S#T"}, {}},
            {{"S#", "#T"}, {{1, 0}}},
        },
        [](const BoardPicture& board, Cell start, Cell end) {
            return FindFailedPath(board.open, board.size, start, end);
        });
}

}  // namespace
}  // namespace mivo
