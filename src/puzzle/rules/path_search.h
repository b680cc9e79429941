// Paths of at most two turns. `open` holds the cells that a path may cross; whatever is off the board is not among
// them.
#pragma once

#include <optional>

#include "puzzle/rules/cells.h"

namespace mivo {

/// The cells at which a path turns, from its start on.
using Corners = std::vector<Cell>;

/// The two share a row or a column, with only open cells between them.
bool FindStraightBlocks(const CellSet& open, Cell start, Cell end);

/// The path that the player is shown: the straight one, or else the one that sets out toward the end, sideways if it
/// can, and turns as early as it can. The end may be an open cell; no cell has a path to itself.
std::optional<Corners> FindPath(const CellSet& open, Cell start, Cell end);

/// What to draw between two blocks that no path joins on a board of `size` columns and rows: three corners if a path
/// of two turns reaches a cell between the end and what its row or column runs into, else the one corner or the
/// straight line that runs into other blocks.
Corners FindFailedPath(const CellSet& open, Cell size, Cell start, Cell end);

}  // namespace mivo
