// Two blocks that are chosen or cleared together. One that an ability makes may have the first alone.
#pragma once

#include <memory>

#include "puzzle/blocks/block_item.h"

namespace mivo {

class InGamePairBlock {
public:
    InGamePairBlock() = default;
    InGamePairBlock(InGameBlockItem* pair_block1, InGameBlockItem* pair_block2);

    /// False for no block, a block that is in it already, and when it is full.
    bool AddPairBlock(InGameBlockItem* block);
    bool IsFull() const { return Pair_block1 && Pair_block2; }
    bool IsSameBlocks(const InGameBlockItem* block) const;
    /// Those that are there.
    Blocks Members() const;
    void DisconnectPairBlocks();

    /// Keeps its blocks out of every other pair until they are cleared.
    void MatchPairBlock() const;
    /// Deselects its blocks, but for `item`.
    void CancelSelected(const InGameBlockItem* item, bool isInit) const;
    void CancelSelected(bool isInit) const { CancelSelected(nullptr, isInit); }
    void ShakeObject() const;
    void BounceObject() const;

    void SetBlockResultEffectType(E_Block_ResultEffectType type) { Block_result_effect_type = type; }
    void SetCollectCallBack(Callback cb) { Collect_cb = std::move(cb); }
    void SetClearDelayTime(float time);
    /// True once the delay has run out.
    bool UpdateClearDelayTime(float dt);

    /// Draws what its ability will do, and blanks its blocks with their effects and sound. `cb_combo` still sees them.
    void CollectBlockClear(const std::function<void(const InGamePairBlock&)>& cb_combo);
    bool IsCleared() const { return _isCleared; }

    BlockRef Pair_block1;
    BlockRef Pair_block2;
    /// Runs when its blocks have been cleared.
    Callback Collect_cb;
    E_Block_ResultEffectType Block_result_effect_type = E_Block_ResultEffectType::Normal;
    std::vector<InGameAbilityDetailInfo> ListApplyAbility;
    /// The clear queue waits while a flight or a move of this pair runs.
    bool IsAnimationing = false;
    int Ability_Key = 0;
    bool IsDelay = false;

private:
    std::vector<E_Block_ResultEffectType> PrepareAbility();
    void DecideFate();
    void _PlaySoundRemoveBlock() const;
    static bool _IsGimmicBlock(int key);
    static E_Block_ResultEffectType _GetBlockResultEffectType(const InGameBlockItem& block);

    float _clearDelayTime = 0;
    float _playClearDelayTime = 0;
    bool _isCleared = false;
};

/// A queued pair is shared with the flight that it waits for.
using PairPtr = std::shared_ptr<InGamePairBlock>;
/// Pairs that are cleared together.
using PairBatch = std::vector<PairPtr>;

/// What a fate block makes, and whether the player is glad of it.
inline bool IsHappyFate(E_Block_Type made) {
    return made == E_Block_Type::Time || made == E_Block_Type::Hint;
}

}  // namespace mivo
