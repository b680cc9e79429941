// The abilities that pick blocks to clear. None picks a block that is already on its way out, which would leave its
// partner alone for good.
#pragma once

#include "puzzle/abilities/ability.h"

namespace mivo {

/// Clears blocks of given kinds, as a key does its locks.
class InGameAbility_Destroy : public InGameAbility {
public:
    /// The hammer's blow: clears the block with another of its kind. `end_cb` runs at once when there is none.
    void ApplyTargetDestroy(InGameBlockItem& item, const Callback& end_cb, E_Block_ResultEffectType type) const;

protected:
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
    /// Up to `count` pairs at random, plain blocks first. Key 0 is any clearable kind, and count 0 is all.
    std::vector<InGamePairBlock> _CollectApplyAbilityPairBlock(int blockKey, int count) const;
    /// The block with another of its kind, drawn at random.
    std::optional<InGamePairBlock> PairUp(InGameBlockItem& item) const;
    /// Makes the player's next tap the target.
    void Arm(E_InGameItem_Type item, const Callback& cb) const;
};

/// Selects an open pair.
class InGameAbility_Hint : public InGameAbility_Destroy {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

class InGameAbility_Hammer : public InGameAbility_Destroy {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

class InGameAbility_SlingShot : public InGameAbility_Destroy {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

}  // namespace mivo
