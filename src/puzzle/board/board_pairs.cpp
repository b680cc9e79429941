// The open pairs, and the shuffle when there are none.
#include <algorithm>

#include "base/random.h"
#include "data/data_manager.h"
#include "puzzle/blocks/block_grid.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

// Works out which blocks can be joined, keeps the list of open pairs, and deals the blocks anew.
// The blocks are copied into plain records for Deal, whose results refer to positions in
// _listClearableBlock, so that list must keep its order until they are applied. _reach has to be
// refreshed from the grid before a Deal is built on it. Blocks change cells through _SwapBlock,
// which keeps the grid and the blocks' own indexes in step.
CellSet InGamePlayerBoard::OpenCells() const {
    return _lstGameBlock.Where([](const BlockRef& block) { return IsAbleSearch(block->BlockInfo); });
}

bool InGamePlayerBoard::FindBlocks(const InGameBlockItem& startBlock, const InGameBlockItem& endBlock) {
    const std::optional<Corners> corners = FindPath(OpenCells(), startBlock.Index(), endBlock.Index());
    // Overwritten on failure too, so that no corners of an earlier search are left for DrawLine.
    _que_wayPoint = corners.value_or(Corners{});
    return corners.has_value();
}

std::vector<BlockInfo> InGamePlayerBoard::ClearableRecords() const {
    std::vector<BlockInfo> records;
    records.reserve(_listClearableBlock.size());
    for (const BlockRef& block : _listClearableBlock) records.push_back(block->BlockInfo);
    return records;
}

bool InGamePlayerBoard::_IsCheckThereLowerOrderValue(const InGameBlockItem& blockItem) const {
    // With orders 2, 3 and 5 on the board, a block of order 3 is held back until the 2s are gone.
    return blockItem.BlockInfo.Order() > LowestOrder(ClearableRecords());
}

void InGamePlayerBoard::_UpdateRemoveableBlocks() {
    _FindPathAllClearableBlock();
    const Deal deal(ClearableRecords(), _reach);
    _listRemoveablePairBlock.clear();
    for (const auto& [first, second] : deal.PairTable()) {
        _listRemoveablePairBlock.emplace_back(_listClearableBlock[first], _listClearableBlock[second]);
    }
    const int lowest = LowestOrder(deal.Blocks());
    // Goes through all clearable blocks, so a number that has just become the lowest loses its
    // background.
    for (InGameBlockItem* block : _listClearableBlock) {
        block->SetBackground(IsCorrectType(block->BlockInfo, E_Block_Type::Number) &&
                             block->BlockInfo.Order() != lowest);
    }
}

void InGamePlayerBoard::_SetStagelevel_Loop(int curloopCount, bool first) {
    _FindPathAllClearableBlock();
    Deal deal(ClearableRecords(), _reach);
    const bool isPlayedAsDrawn = std::ranges::count(Tuning().List_ShowTutorialStage, _curStageKey) > 0;
    deal._SetStagelevel_Loop(curloopCount, first, {_mapData->Difficulty, !isPlayedAsDrawn}, GameRandom());
    for (size_t i = 0; const BlockInfo& dealt : deal.Blocks()) {
        InGameBlockItem& block = *_listClearableBlock[i++];
        // The index is read when the block's turn comes, because an earlier swap may have moved
        // it. If A and B trade cells, A's swap brings both home and B's then swaps a cell with
        // itself.
        _SwapBlock(block.Index(), dealt.Index());
        if (block.Key() != dealt.Key() || block.Sub_Key() != dealt.Sub_Key())
            block.SetData(dealt.Key(), dealt.Sub_Key());
    }
    _grid->SetGrid(true);
    UpdateScreenPositions();
    // The old reach and open pairs describe the layout before the deal, so they are computed again
    // once the blocks are in place.
    _UpdateRemoveableBlocks();
}

void InGamePlayerBoard::Reshuffle() {
    // The selection goes first, since the deal may move its blocks or give them other faces.
    DropSelectedPair();
    _SetStagelevel_Loop(0, false);
    // If even the new deal has no open pair, the player gets the free hammer and the pause for the
    // shuffle is skipped.
    if (_listRemoveablePairBlock.empty()) return _ApplyAbility(Tuning().InGameFreeHammerAbilityKey, {}, {}, false, {});
    StartRoutine(_Co_YieldSwapAnimation());
}

Routine InGamePlayerBoard::_Co_YieldSwapAnimation() {
    InGameManager& manager = InGameManager::Instance();
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_AutoShuffle);
    // A move that ends behind a popup must not start the clock again; the blocks are only covered anew.
    if (manager.CurState() != E_Stage_State::Playing) {
        for (InGameBlockItem* block : _listClearableBlock) block->PlayBlockAnimation(manager.CurState());
        co_return;
    }
    manager.PauseGame();
    co_await Seconds(0.5);
    manager.ContinueGame();
}

void InGamePlayerBoard::_SwapBlock(Cell src, Cell dest) {
    // If either cell is outside the grid, nothing is moved.
    if (!_lstGameBlock.Contains(src) || !_lstGameBlock.Contains(dest)) return;
    std::swap(_lstGameBlock[src], _lstGameBlock[dest]);
    // The blocks store their own cell, so both must be told; otherwise the next path search or
    // swap would start from the old place.
    _lstGameBlock[src]->SetBlockIndex(src.x, src.y);
    _lstGameBlock[dest]->SetBlockIndex(dest.x, dest.y);
}

}  // namespace mivo
