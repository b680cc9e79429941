// The moves that follow a clear, as exchanges of cells to be made in order.
#pragma once

#include <optional>

#include "puzzle/rules/cells.h"

namespace mivo {

/// A board less the lanes on its open sides. Its bounds are included.
struct PlayingField {
    PlayingField(const MapInfo_Phase& phase, int boardWidth, int boardHeight);

    int left, right, top, bottom;
};

struct CellSwap {
    Cell from;
    Cell to;
};

/// Every row goes up by one, and the top one to the bottom.
std::vector<CellSwap> CycleRows(const PlayingField& field);

/// The filled cells of a row close up to the left, or with `isReverse` to the right, and keep their order.
std::vector<CellSwap> JustifyRow(const CellSet& filled, const PlayingField& field, int y, bool isReverse);

/// The row to which a balloon rises once the block above it is cleared, with its partner; 0 when it gets out.
int BalloonGoalRow(CellSet filled, Cell cleared, std::optional<Cell> partner);

}  // namespace mivo
