/*
 * Reads the open stage through InGameManager and turns it into cells, window positions and pairs
 * to tap. LegalMoves, HintedMove and WindowPosition get the board from RequireBoard and so throw
 * when no stage is open, while IsBoardReady answers false and can be polled before a stage opens.
 * Nothing is kept between calls: each one reads the board as it stands.
 */
#include "pilot/board_sight.h"

#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo::pilot {
namespace {

Answer DescribeCell(const BlockInfo& cell) {
    const Vec2 position = WindowPosition(cell.Index());
    // "type" is that of the sub-block if there is one, while "group" is still that of the block
    // itself.
    const msDataInfoBlockInfo& onTop = cell.Sub_BlockInfoData ? *cell.Sub_BlockInfoData : *cell.BlockInfoData;
    return {{"x", cell.IndexX},
            {"y", cell.IndexY},
            {"px", std::lround(position.x)},
            {"py", std::lround(position.y)},
            {"key", cell.Key()},
            {"type", EnumName(onTop.BlockType)},
            {"group", cell.BlockInfoData->MatchGroup},
            {"order", cell.Order()},
            {"clearable", cell.IsClearable()}};
}

}  // namespace

const InGamePlayerBoard& RequireBoard() {
    const InGameManager* stage = InGameManager::Current();
    if (!stage || stage->CurState() == E_Stage_State::Ready) throw Failure("no stage is open");
    return *stage->PlayerBoard;
}

bool IsBoardReady() {
    const InGameManager* stage = InGameManager::Current();
    return stage && stage->CurState() == E_Stage_State::Playing && !stage->PlayerBoard->IsBusy();
}

std::vector<Move> LegalMoves() {
    const InGamePlayerBoard& board = RequireBoard();
    std::vector<BlockInfo> blocks;
    for (const BlockRef& block : board.Cells()) {
        if (block->IsClearable() && !block->IsDIsable && !block->IsMatchCompleteAnimationing)
            blocks.push_back(block->BlockInfo);
    }
    Reachability reach(board.OpenCells());
    std::vector<Move> moves;
    // second starts after first, so each pair comes up once: 4 blocks give at most 6 moves. Pairs
    // that don't match are dropped before reachability is asked.
    for (auto first = blocks.begin(); first != blocks.end(); ++first) {
        for (auto second = first + 1; second != blocks.end(); ++second) {
            if (!IsMatchBlocks(*first, *second) || !reach.From(first->Index()).Has(second->Index())) continue;
            moves.push_back({first->Index(), second->Index()});
        }
    }
    return moves;
}

std::optional<Move> HintedMove() {
    const InGamePairBlock& pair = RequireBoard().SelectedPair();
    // The pointers of the pair are read only once both are known to be set.
    if (!pair.IsFull()) return std::nullopt;
    return Move{pair.Pair_block1->Index(), pair.Pair_block2->Index()};
}

Vec2 WindowPosition(Cell cell) {
    return WorldToWindow(RequireBoard().CellPosition(cell));
}

void DescribeBoard(Answer& answer) {
    const InGameManager* stage = InGameManager::Current();
    if (!stage) throw Failure("there is no board before the main scene");
    const InGamePlayerBoard& board = *stage->PlayerBoard;
    answer["stage"] = stage->CurStageKey();
    answer["state"] = EnumName(stage->CurState());
    answer["time"] = stage->RemainGameTime;
    answer["goal"] = board._GetGoalCount();
    answer["combo"] = board.comboCount();
    answer["busy"] = board.IsBusy();
    answer["width"] = board.Cells().Width();
    answer["height"] = board.Cells().Height();
    // Set as empty arrays first, so both members exist even when nothing is pushed.
    answer["cells"] = answer["corners"] = Answer::array();
    for (const BlockRef& block : board.Cells()) {
        // Blank cells are left out, so a reader needs width and height to know how far the grid
        // reaches.
        if (!IsBlankBlock(block->BlockInfo)) answer["cells"].push_back(DescribeCell(block->BlockInfo));
    }
    for (const Cell corner : board.LastCorners()) answer["corners"].push_back(Answer::array({corner.x, corner.y}));
}

}  // namespace mivo::pilot
