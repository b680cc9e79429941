// From the player's finger to a matched or a refused pair.
#include <algorithm>

#include "engine/widgets/box_collider.h"
#include "puzzle/blocks/block_grid.h"
#include "puzzle/board/player_board.h"
#include "puzzle/visuals/path_line.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

using Item = E_InGameItem_Type;

bool InGamePlayerBoard::IsBlockAnimationing() const {
    return std::ranges::any_of(_listClearableBlock, [](const BlockRef& block) { return block->IsBlockAnimationing(); });
}

void InGamePlayerBoard::_SelectBlock(Vec2 pos) {
    // Marks of a failed pair go at the next touch, even if that touch is then refused.
    if (IsGuideStage()) ClearMisMatch();
    if (IsBlockAnimationing() || _curActiveItemState == Item::Missile || _curActiveItemState == Item::SlingShot_Random)
        return;
    InGameBlockItem* block = BlockUnder(pos);
    if (InGameBlockItem* left = _curSelectBlock) {
        // The block from the previous touch is already selected, so it is just released and the
        // new position is ignored.
        if (left->IsSelected) return left->TouchUp();
        // A question block closes again when the finger slides off it.
        if (left != block) left->SetSelected(false, E_Block_ResultEffectType::Normal, true);
    }
    _curSelectBlock = block;
    // A selected block does not react to a second touch, except with a hint, where tapping it
    // confirms the shown pair.
    if (block && (!block->IsSelected || _curActiveItemState == Item::Hint)) block->TouchDown();
}

InGameBlockItem* InGamePlayerBoard::BlockUnder(Vec2 pos) const {
    // Where boxes overlap, the block whose centre is closest wins; at equal distance the earlier
    // one in the list stays.
    InGameBlockItem* nearest = nullptr;
    float nearestDistance = 0;
    const Vec2 scale = GetTransform().WorldScale();
    for (InGameBlockItem* block : _listClearableBlock) {
        // The boxes overlap: one that is on its way out leaves the touch to its neighbour.
        if (IsQueued(*block)) continue;
        const Vec2 centre = block->GetTransform().Position();
        if (!Rect::Around(centre + block->Col()->offset, block->Col()->size * scale).Contains(pos)) continue;
        const float distance = glm::distance(centre, pos);
        if (nearest && distance >= nearestDistance) continue;
        nearest = block;
        nearestDistance = distance;
    }
    // Tested after the choice, not in the loop: if the nearest block is disabled or already
    // matched, the touch hits nothing and does not pass to a neighbour as it does for queued
    // blocks.
    return nearest && !nearest->IsMatchCompleteAnimationing && !nearest->IsDIsable ? nearest : nullptr;
}

bool InGamePlayerBoard::IsQueued(const InGameBlockItem& block) const {
    return std::ranges::any_of(_queClearPairBlocks, [&](const PairBatch& batch) {
        return std::ranges::any_of(batch, [&](const PairPtr& pair) { return pair->IsSameBlocks(&block); });
    });
}

void InGamePlayerBoard::_MatchBlock() {
    // Forgotten before anything else runs, so one release cannot be handled twice.
    InGameBlockItem* block = std::exchange(_curSelectBlock, {});
    if (!block) return;
    block->TouchUp();
    // Something was fired at it while the finger was down.
    if (block->IsMatchCompleteAnimationing) return;
    // Stays true unless the item was aimed at a block it refuses; then the item remains armed for
    // another try.
    bool disarms = true;
    if (!_SpecialMatchBlock(*block, disarms)) {
        if (!block->IsSelected) SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Touch_Block);
        if (!_curSelectedPairBlock.IsFull()) _AddSelectBlock(*block);
        // Ahead of the test, as a refusal on a stuck board arms the free hammer.
        _SetActiveInGameItem(Item::Count);
        if (_curSelectedPairBlock.IsFull()) TestSelectedPair(*block);
    } else if (disarms) {
        _SetActiveInGameItem(Item::Count);
    }
}

bool InGamePlayerBoard::_SpecialMatchBlock(InGameBlockItem& block, bool& isClearActiveItemState) {
    if (_curActiveItemState == Item::Hint) return TapWithHint(block), true;
    if (!IsAiming()) return false;
    // Blocks that are not plain targets are refused only while a plain, enabled one exists. Once
    // none is left, any block may be hit, so the item cannot get stuck.
    const bool hasPlainTarget = std::ranges::any_of(_listClearableBlock, [](const BlockRef& other) {
        return IsPlainTarget(other->BlockInfo) && !other->IsDIsable;
    });
    if (!IsPlainTarget(block.BlockInfo) && hasPlainTarget) {
        block.PlayShakeObject();
        isClearActiveItemState = false;
    } else {
        _ApplyTargetDestroy(_curActiveItemState, block, [] { TellPanel(E_Panel_Sub_Type::CancelUseItem); });
    }
    return true;
}

void InGamePlayerBoard::TapWithHint(InGameBlockItem& block) {
    const InGamePairBlock& pair = _curSelectedPairBlock;
    bool isShake = false;
    // The path is searched again although the pair came from a hint: the board may have changed,
    // and the search fills the corners that the line is drawn from.
    if (pair.IsFull() && pair.IsSameBlocks(&block) &&
        _IsCheckClearCorrectBlock(*pair.Pair_block1, *pair.Pair_block2, isShake)) {
        return _MatchingBlockDrawLine();
    }
    // The hinted pair has to go before the tapped block is added, or the block would join that
    // pair instead of starting a new one.
    DropSelectedPair();
    _AddSelectBlock(block);
    TellPanel(E_Panel_Sub_Type::CancelUseItem);
}

void InGamePlayerBoard::_AddSelectBlock(InGameBlockItem& block_item) {
    if (!block_item.IsClearable()) return;
    block_item.SetSelected(true);
    _curSelectedPairBlock.AddPairBlock(&block_item);
}

void InGamePlayerBoard::TestSelectedPair(InGameBlockItem& touched) {
    // A copy, because the member is disconnected below while the blocks are still needed.
    const InGamePairBlock pair = _curSelectedPairBlock;
    bool isShake = false;
    if (_IsCheckClearCorrectBlock(*pair.Pair_block1, *pair.Pair_block2, isShake)) {
        // A successful match counts as activity, so the wait for the next hint starts over.
        _curAutoHintTime = 0;
        return _MatchingBlockDrawLine();
    }
    if (isShake) pair.ShakeObject();
    _curSelectedPairBlock.DisconnectPairBlocks();
    if (IsGuideStage()) {
        pair.CancelSelected(false);
        const bool areAlike = IsMatchBlocks(pair.Pair_block1->BlockInfo, pair.Pair_block2->BlockInfo);
        areAlike ? MismatchingBlockDrawLine(pair) : MismatchingBlockSetBlockSide(pair);
    } else {
        pair.CancelSelected(&touched, false);
        // The block touched last stays in play as the first of the next pair, so a single further
        // tap can complete a match.
        _AddSelectBlock(touched);
    }
    // A refused pair ends the combo, except at a count of 10, where it is held.
    if (!IsComboHeld()) _ResetCombo();
    // While pairs are queued or behind their lines, completion is left to them.
    if (!IsClearing()) _CompleteMatchBlock();
}

bool InGamePlayerBoard::_IsCheckClearCorrectBlock(const InGameBlockItem& block1, const InGameBlockItem& block2,
                                                  bool& isShake) {
    const bool areAlike = IsMatchBlocks(block1.BlockInfo, block2.BlockInfo);
    // FindBlocks runs only for blocks that are alike, so an unlike pair leaves the corners
    // untouched. Alike without a path gives isShake and a refusal; alike with a path but too high
    // an order gives a refusal without a shake.
    isShake = areAlike && !FindBlocks(block1, block2);
    return areAlike && !isShake && !_IsCheckThereLowerOrderValue(block1);
}

void InGamePlayerBoard::_MatchingBlockDrawLine() {
    // The queue and the line's callback share this copy, which leaves the member free for the
    // player's next selection.
    const auto pair = std::make_shared<InGamePairBlock>(_curSelectedPairBlock);
    pair->MatchPairBlock();
    _curSelectedPairBlock.DisconnectPairBlocks();
    // Kept apart because the next search overwrites _que_wayPoint.
    _lastCorners = _que_wayPoint;
    // Raised before the line is drawn: the pair is not queued yet, and this count is what makes
    // IsClearing true in the meantime.
    ++_linesOnShow;
    const auto queuePair = [this, pair] {
        --_linesOnShow;
        Enqueue({pair});
    };
    DrawLine(*pair, Guarded(this, queuePair), E_Matched_Type::Matched);
}

void InGamePlayerBoard::DrawLine(const InGamePairBlock& pair, Callback onComplete, E_Matched_Type type) const {
    // The corners are turned into positions right away, so a later search cannot disturb a line
    // that is being shown.
    std::vector<Vec2> corners;
    for (const Cell corner : _que_wayPoint) corners.push_back(CellPosition(corner));
    _wayPointLine->DrawLine(pair, corners, _grid->GetTransform().LocalPosition(), std::move(onComplete), type);
}

void InGamePlayerBoard::DropSelectedPair() {
    // The member is emptied first. Disarming the hint below would otherwise find a full pair in
    // _SetActiveInGameItem and drop it a second time.
    const InGamePairBlock pair = std::exchange(_curSelectedPairBlock, {});
    pair.CancelSelected(false);
    if (_curActiveItemState == Item::Hint) _SetActiveInGameItem(Item::Count);
    if (pair.Collect_cb) pair.Collect_cb();
}

}  // namespace mivo
