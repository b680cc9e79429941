// What a clear sets off around it: rows move, virors are hit, balloons rise.
#include "data/data_manager.h"
#include "engine/animation/animator.h"
#include "puzzle/blocks/block_grid.h"
#include "puzzle/board/player_board.h"

namespace mivo {

// Carries out what follows a clear. Process_PushBlock rearranges the rows, either by cycling them
// or by closing gaps, while the viror and balloon checks look at the cells next to the cleared
// blocks and start the abilities found there. Those two abilities have their effect in
// _AddVirorBlocks and _MoveBalloonBlocks, which the board reaches through its messages. Moves are
// made in _lstGameBlock first, by _SwapBlock, and the grid then animates the blocks toward their
// new cells.
CellSet InGamePlayerBoard::FilledCells() const {
    return _lstGameBlock.Where([](const BlockRef& block) { return !IsBlankBlock(block->BlockInfo); });
}

void InGamePlayerBoard::UpdateScreenPositions() const {
    for (InGameBlockItem* block : _listClearableBlock) block->SetPositionToScreenPosition();
}

void InGamePlayerBoard::Process_PushBlock(const PairBatch& list_pair_block, const Callback& onComplete) {
    // With no clearable block left there is nothing to move, but the caller still has to hear that
    // the step is over.
    if (_listClearableBlock.empty()) return onComplete();
    for (const PairPtr& pair : list_pair_block) pair->IsAnimationing = true;
    if (_mapPhaseData->IsMoveBlockRow) {
        // Batches that come in a run, as missiles do, move the rows once.
        if (_queClearPairBlocks.size() == 1) return MoveRowsUp(onComplete);
        // Other batches are queued, so this one finishes at once and leaves the rows where they
        // are.
        onComplete();
        return UpdateScreenPositions();
    } else if (!_mapPhaseData->ListJustifyBlock.empty()) {
        for (const PairPtr& pair : list_pair_block) _SetJustifyBlock(*pair);
        // Unlike MoveRowsUp, this does not hold the caller up: onComplete runs below while the
        // blocks may still be sliding.
        _grid->GridMoveAnimation([this] { UpdateScreenPositions(); });
    }
    onComplete();
}

void InGamePlayerBoard::MoveRowsUp(const Callback& onComplete) {
    const PlayingField field = Field();
    // Has to come before the swaps, while the cells of field.top still hold the blocks that are
    // meant to pass beneath the others.
    for (int x = field.left; x <= field.right; ++x)
        _lstGameBlock[{x, field.top}]->SetSortingOrder(block_order::Beneath);
    for (const auto& [from, to] : CycleRows(field)) _SwapBlock(from, to);
    // onComplete is copied into the callback, since the reference need not outlive this call while
    // the animation runs on.
    _grid->GridMoveAnimation([this, onComplete] {
        onComplete();
        UpdateScreenPositions();
    });
}

void InGamePlayerBoard::_SetJustifyBlock(const InGamePairBlock& pair_block) {
    const PlayingField field = Field();
    const std::vector<int>& rules = _mapPhaseData->ListJustifyBlock;
    for (const InGameBlockItem* block : pair_block.Members()) {
        const int y = block->IndexY();
        // Rules are counted from the top of the field. With field.top at 2 and three rules, rows 2
        // to 4 have one, and row 5 is skipped because 5 - 2 is not below 3.
        if (y < field.top || y - field.top >= std::ssize(rules)) continue;
        const int rule = rules[y - field.top];
        // A row without a rule keeps its gaps for the pair's first block only; for the second it closes to the right.
        if (rule == 0 && y == pair_block.Pair_block1->IndexY()) continue;
        // The filled cells are read again for each block, so the second one sees the gaps as the
        // first one's swaps left them.
        for (const auto& [from, to] : JustifyRow(FilledCells(), field, y, rule != 1)) _SwapBlock(from, to);
    }
}

InGameBlockItem* InGamePlayerBoard::BlockWithAbility(Cell cell, E_Ability_Type type) const {
    // Callers step to neighbours without checking the edges, so a cell outside the grid is
    // answered with null.
    if (!_lstGameBlock.Contains(cell)) return nullptr;
    InGameBlockItem* block = _lstGameBlock[cell];
    const auto* ability = DataManager::Instance().GetDataInfo<msDataInfoAbilityInfo>(block->BlockInfo.AbilityKey());
    return ability && ability->Ability_Type == type ? block : nullptr;
}

void InGamePlayerBoard::_CheckVirorBlock(const InGamePairBlock& pair_block) {
    for (const Cell step : {steps::Right, steps::Left, steps::Up, steps::Down}) {
        for (const InGameBlockItem* block : pair_block.Members()) {
            // Looked up afresh for each step and block. A viror at (3, 2) between cleared blocks
            // at (2, 2) and (4, 2) can therefore be hit twice, from either side.
            InGameBlockItem* viror = BlockWithAbility(block->Index() + step, E_Ability_Type::Viror);
            if (viror) _ApplyAbility(viror->BlockInfo.AbilityKey(), {}, {}, false, {.block = viror});
        }
    }
}

void InGamePlayerBoard::_AddVirorBlocks(InGameBlockItem& virorBlock) {
    // Strength is encoded in the key: a hit turns the viror into the row whose key is one lower.
    // If that row is absent or of another type, the viror was at its weakest and is cleared. New
    // viror rows must therefore have consecutive keys.
    const auto* weaker = DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(virorBlock.Key() - 1);
    if (!weaker || weaker->BlockType != E_Block_Type::Viror) {
        return virorBlock.CollectBlockClear(E_Block_ResultEffectType::Viror);
    }
    virorBlock.UpdateVirorBlock(weaker->Key, 0);
    virorBlock.PlayBlockEffect(E_Block_ResultEffectType::Viror);
}

void InGamePlayerBoard::_CheckBalloonBlock(const InGamePairBlock& pair_block) {
    for (const InGameBlockItem* block : pair_block.Members()) {
        InGameBlockItem* balloon = BlockWithAbility(block->Index() + steps::Down, E_Ability_Type::Balloon);
        if (!balloon) continue;
        // The partner's cell is passed along as well, if there is a partner, so that the goal row
        // can take both cleared cells into account.
        const InGameBlockItem* other =
            block == pair_block.Pair_block1 ? pair_block.Pair_block2 : pair_block.Pair_block1;
        const int goalY =
            BalloonGoalRow(FilledCells(), block->Index(), other ? std::optional(other->Index()) : std::nullopt);
        _ApplyAbility(balloon->BlockInfo.AbilityKey(), {}, {}, false, {.block = balloon, .goalY = goalY});
    }
}

void InGamePlayerBoard::_MoveBalloonBlocks(InGameBlockItem& balloonBlock, int goalY) {
    const BlockRef balloon = &balloonBlock;
    balloon->StartSway();
    // A goal row other than 0 is a stop inside the grid: the balloon changes places with the block
    // there. Row 0 means that it leaves the board.
    if (goalY != 0) {
        _SwapBlock(balloon->Index(), {balloon->IndexX(), goalY});
        _grid->GridMoveAnimationForBalloon(goalY, Ease::InCirc, *balloon, [balloon] {
            balloon->SetPositionToScreenPosition();
            balloon->StopSway();
        });
        return;
    }
    // The balloon is cleared and the match completed before the flight starts, so neither waits
    // for the animation. Row -1 lies outside the grid.
    balloon->CollectBlockClear(E_Block_ResultEffectType::Balloon);
    _CompleteMatchBlock();
    _grid->GridMoveAnimationForBalloon(-1, Ease::InQuad, *balloon,
                                       [this, balloon] { StartRoutine(_Co_DestroyBalloonBlocks(balloon, {})); });
}

// Both parameters are taken by value because the coroutine outlives its caller's arguments.
// Without an icon it still waits, so the callback's timing stays the same.
Routine InGamePlayerBoard::_Co_DestroyBalloonBlocks(BlockRef balloonBlock, Callback callback) {
    if (SceneObject* icon = balloonBlock->SkeletalIconObj) {
        balloonBlock->PlayBlockEffect(E_Block_ResultEffectType::Balloon);
        if (auto* animator = icon->GetComponent<Animator>()) animator->Play("play1");
    }
    co_await Seconds(0.3);
    if (callback) callback();
}

}  // namespace mivo
