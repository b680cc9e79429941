#include "puzzle/rules/path_search.h"

namespace mivo {
namespace {

Cell Reversed(Cell step) {
    return {-step.x, -step.y};
}

/// The way from one cell to another in its row or column.
Cell StepToward(Cell from, Cell to) {
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
}

/// Walks away from the start, trying each open cell as the first corner.
std::optional<Corners> Scan(const CellSet& open, Cell start, Cell step, Cell end) {
    for (Cell first = start + step; open.Has(first); first = first + step) {
        const Cell second = step.y == 0 ? Cell{first.x, end.y} : Cell{end.x, first.y};
        if (second == first) break;
        if (!FindStraightBlocks(open, first, second)) continue;
        if (second == end) return Corners{first};
        if (open.Has(second) && FindStraightBlocks(open, second, end)) return Corners{first, second};
    }
    return std::nullopt;
}

}  // namespace

bool FindStraightBlocks(const CellSet& open, Cell start, Cell end) {
    if (start == end || (start.x != end.x && start.y != end.y)) return false;
    const Cell step = StepToward(start, end);
    Cell cell = start + step;
    while (cell != end && open.Has(cell)) cell = cell + step;
    return cell == end;
}

std::optional<Corners> FindPath(const CellSet& open, Cell start, Cell end) {
    if (start == end) return std::nullopt;
    if (FindStraightBlocks(open, start, end)) return Corners{};
    const Cell across = end.x < start.x ? steps::Left : steps::Right;
    const Cell along = end.y > start.y ? steps::Down : steps::Up;
    for (const Cell step : {across, along, Reversed(along), Reversed(across)}) {
        if (auto corners = Scan(open, start, step, end)) return corners;
    }
    return std::nullopt;
}

Corners FindFailedPath(const CellSet& open, Cell size, Cell start, Cell end) {
    const auto isOnBoard = [size](Cell cell) {
        return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y;
    };
    for (const Cell step : {steps::Left, steps::Right, steps::Up, steps::Down}) {
        // The open cells between the end and what stops a look from it: a block, or the board's last cell that way.
        for (Cell between = end + step; open.Has(between) && isOnBoard(between + step); between = between + step) {
            auto corners = FindPath(open, start, between);
            if (!corners || corners->size() < 2) continue;
            corners->push_back(between);
            return *corners;
        }
    }
    if (start.x == end.x || start.y == end.y) return {};
    return {Cell{end.x, start.y}};
}

}  // namespace mivo
