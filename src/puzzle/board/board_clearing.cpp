// The clear queue, the goal, and the end of a phase.
#include <algorithm>

#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"
#include "puzzle/rules/phase_layout.h"

namespace mivo {

// The blocks are marked on entry, not when their turn comes, so that they cannot be matched again
// while they wait.
void InGamePlayerBoard::Enqueue(PairBatch batch) {
    for (const PairPtr& pair : batch) pair->MatchPairBlock();
    _queClearPairBlocks.push_back(std::move(batch));
}

// Works on the front batch alone, so batches finish in the order they were queued. The first free
// frame clears its pairs, and the following ones only count down their delays. Combo time runs on
// even with an empty queue.
void InGamePlayerBoard::OnUpdate(float dt) {
    _UpdateComboTime(dt);
    if (_queClearPairBlocks.empty()) return;
    // The copy shares ownership of the pairs, which keeps them alive if something called below
    // empties the queue.
    const PairBatch batch = _queClearPairBlocks.front();
    if (std::ranges::any_of(batch, &InGamePairBlock::IsAnimationing)) return;
    bool hasWaited = true;
    for (const PairPtr& pair : batch) {
        if (!pair->IsCleared()) _RemoveCorrectBlock(*pair);
        // The operator does not short-circuit, so every pair's delay advances on each frame and
        // the longest decides.
        hasWaited &= pair->UpdateClearDelayTime(dt);
    }
    if (hasWaited) Process_PushBlock(batch, [this] { FinishBatch(); });
}

// Everything that reads the blocks' kinds, such as the coin test, comes before CollectBlockClear,
// which blanks them.
void InGamePlayerBoard::_RemoveCorrectBlock(InGamePairBlock& pair_block) {
    for (InGameBlockItem* block : pair_block.Members()) _RemoveCorrectBlock(*block);
    if (_mapData->Clear_Type == E_Clear_Type::Balloon) _CheckBalloonBlock(pair_block);
    if (_mapData->Clear_Type == E_Clear_Type::Viror) _CheckVirorBlock(pair_block);
    if (pair_block.Pair_block1 && pair_block.Pair_block1->BlockInfo.Type() == E_Block_Type::Coin) {
        TellPanel(E_Panel_Sub_Type::CoinParticle);
    }
    pair_block.CollectBlockClear([this](const InGamePairBlock& pair) { _UpdateCombo(pair); });
}

void InGamePlayerBoard::_RemoveCorrectBlock(InGameBlockItem& blockItem) {
    std::erase_if(_listClearableBlock, [&](const BlockRef& block) { return block == &blockItem; });
    // A selection that kept a vanished block could never be completed.
    if (_curSelectedPairBlock.IsSameBlocks(&blockItem)) DropSelectedPair();
    if (_curSelectBlock == &blockItem) _curSelectBlock = {};
}

// The batch stays at the front until its abilities have been applied, so whatever they queue lines
// up behind it and pop_front removes the right one. The ability key is read before
// DisconnectPairBlocks sets it to 0.
void InGamePlayerBoard::FinishBatch() {
    const PairBatch batch = _queClearPairBlocks.front();
    for (const PairPtr& pair : batch) {
        _ApplyAbility(pair->Ability_Key, pair->ListApplyAbility, {}, true, {});
        pair->DisconnectPairBlocks();
    }
    _queClearPairBlocks.pop_front();
    _CompleteMatchBlock();
}

void InGamePlayerBoard::_CompleteMatchBlock() {
    TellPanel(E_Panel_Sub_Type::UpdateGoal, _GetGoalCount());
    // A pending end of phase is dropped and started afresh if the goal still holds, so two never
    // run side by side.
    _co_clearMap.Stop();
    if (IsGoalReached()) {
        _co_clearMap = StartRoutine(_Co_ClearMap());
        return;
    }
    _UpdateRemoveableBlocks();
    // With batches still queued the board is about to change, and the last of them makes this
    // check again.
    if (!IsClearing() && _listRemoveablePairBlock.empty()) Reshuffle();
}

int InGamePlayerBoard::_GetGoalCount() const {
    if (!_mapData) return 0;
    // A bonus map reports the coins gained, so its number is no measure of what is left to clear.
    if (_mapData->Clear_Type == E_Clear_Type::Bonus) return InGameManager::Instance().acquiredCoinBlockCoin;
    int count = 0;
    for (const BlockRef& block : _lstGameBlock) count += GoalShare(block->BlockInfo, _mapData->Clear_Type);
    return count;
}

bool InGamePlayerBoard::IsGoalReached() const {
    const bool wantsAll = _mapData->Clear_Type == E_Clear_Type::Normal || _mapData->Clear_Type == E_Clear_Type::Bonus;
    // One clearable block left over cannot form a pair, so 1 counts as done and 2 do not. Other
    // maps end when their goal count is down to 0.
    return wantsAll ? _listClearableBlock.size() < 2 : _GetGoalCount() <= 0;
}

Routine InGamePlayerBoard::_Co_ClearMap() {
    InGameManager& manager = InGameManager::Instance();
    // A move can end, and with it the phase, behind a popup.
    const Wait settled = Until([&] { return !IsClearing() && manager.CurState() == E_Stage_State::Playing; });
    co_await settled;
    DropSelectedPair();
    _SetActiveInGameItem(E_InGameItem_Type::Count);
    TellPanel(E_Panel_Sub_Type::CancelUseItem);
    // Removes what the goal left standing, such as a single block without a partner.
    _ClearAllBlock(E_Block_ResultEffectType::Normal);
    manager.AllClearGame();
    co_await Seconds(0.5);

    // Counts up before comparing: with 3 phases, finishing the second gives 3 and builds on, and
    // finishing the third gives 4 and ends the game.
    if (++_cur_phase > _max_phase_count) {
        ClearMap();
        manager.EndGame();
        co_return;
    }
    // Has to come before _SetData, which replaces the list of blocks that ReleasePhase goes
    // through.
    ReleasePhase();
    _SetData(_cur_phase);
    manager.ContinueGame();
}

void InGamePlayerBoard::_ClearAllBlock(E_Block_ResultEffectType type) {
    for (InGameBlockItem* block : _lstGameBlock) {
        if (IsBlankBlock(block->BlockInfo)) continue;
        // An invisible block is cleared with None, as it has no picture for an effect to act on.
        block->CollectBlockClear(block->Key() == block_keys::Invisible ? E_Block_ResultEffectType::None : type);
    }
}

}  // namespace mivo
