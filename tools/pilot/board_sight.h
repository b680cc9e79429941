// The board as a player sees it.
#pragma once

#include <optional>
#include <vector>

#include "pilot/commands.h"
#include "puzzle/rules/cells.h"

namespace mivo {
class InGamePlayerBoard;
}

namespace mivo::pilot {

struct Move {
    Cell first;
    Cell second;
};

/// Throws a Failure when no stage is open.
const InGamePlayerBoard& RequireBoard();

/// The clock runs, the blocks show their faces and stand still, and nothing is being cleared.
bool IsBoardReady();

/// Every pair that two taps would clear now.
std::vector<Move> LegalMoves();

/// The pair that a hint shows, if one does.
std::optional<Move> HintedMove();

/// In window pixels from the top left.
Vec2 WindowPosition(Cell cell);

/// The answer to the command `board`.
void DescribeBoard(Answer& answer);

}  // namespace mivo::pilot
