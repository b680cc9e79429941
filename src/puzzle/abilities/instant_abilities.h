// The abilities that are over as soon as they are applied.
#pragma once

#include "puzzle/abilities/ability.h"

namespace mivo {

/// Adds seconds, even beyond the stage's limit.
class InGameAbility_Time : public InGameAbility {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

class InGameAbility_Coin : public InGameAbility {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

class InGameAbility_Viror : public InGameAbility {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

class InGameAbility_Balloon : public InGameAbility {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
};

}  // namespace mivo
