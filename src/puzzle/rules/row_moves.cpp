/*
 * Turns row shifts into lists of exchanges, whose order matters because later ones build on
 * earlier ones.
 */
#include "puzzle/rules/row_moves.h"

namespace mivo {

// An open side gives up one lane: at width 10, `right` is 8 if open and 9 if closed.
PlayingField::PlayingField(const MapInfo_Phase& phase, int boardWidth, int boardHeight)
    : left(phase.IsLeftBushed ? 0 : 1),
      right(boardWidth - (phase.IsRightBushed ? 1 : 2)),
      top(phase.IsTopBushed ? 0 : 1),
      bottom(boardHeight - (phase.IsBottomBushed ? 1 : 2)) {}

std::vector<CellSwap> CycleRows(const PlayingField& field) {
    std::vector<CellSwap> swaps;
    for (int y = field.top; y < field.bottom; ++y) {
        // Rows A, B, C become B, A, C and then B, C, A.
        for (int x = field.left; x <= field.right; ++x) swaps.push_back({{x, y}, {x, y + 1}});
    }
    return swaps;
}

std::vector<CellSwap> JustifyRow(const CellSet& filled, const PlayingField& field, int y, bool isReverse) {
    const Cell step = isReverse ? steps::Left : steps::Right;
    std::vector<CellSwap> swaps;
    Cell place{isReverse ? field.right : field.left, y};
    for (Cell cell = place; cell.x >= field.left && cell.x <= field.right; cell = cell + step) {
        if (!filled.Has(cell)) continue;
        // `place` never passes `cell`, so its target is already blank. From column 1, filled
        // columns 2 and 4 move to 1 and 2.
        if (cell != place) swaps.push_back({cell, place});
        place = place + step;
    }
    return swaps;
}

int BalloonGoalRow(CellSet filled, Cell cleared, std::optional<Cell> partner) {
    // A partner in the same column would otherwise stop the rise.
    if (partner) filled.Remove(*partner);
    int goal = cleared.y;
    while (goal > 0 && !filled.Has({cleared.x, goal - 1})) --goal;
    return goal;
}

}  // namespace mivo
