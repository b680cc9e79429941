// The abilities that fire at blocks. Each block is cleared when what was fired at it lands.
#pragma once

#include "puzzle/abilities/destroy_abilities.h"

namespace mivo {

class InGameAbility_Missile : public InGameAbility_Destroy {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
    void _Apply_Missile(int blockKey, int count, const Callback& cb, const AbilityArgument& arg) const;
};

/// Stones, at blocks drawn at random or at the one that the player has tapped.
class InGameAbility_SlingShot_Target : public InGameAbility_SlingShot {
public:
    /// `cb` runs at once when the block has no partner.
    void Apply_SlingTarget(InGameBlockItem& item, const Callback& cb, SceneObject* parent,
                           SceneObject* startPoint) const;

private:
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
    static void _Apply_SlingTarget(const std::vector<InGamePairBlock>& pairs, const Callback& cb,
                                   const AbilityArgument& arg);
};

}  // namespace mivo
