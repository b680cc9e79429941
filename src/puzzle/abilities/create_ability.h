// The ability of a fate block: new pairs on blank cells.
#pragma once

#include "puzzle/abilities/ability.h"

namespace mivo {

class InGameAbility_Create : public InGameAbility {
    void _ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument& arg) override;
    void _ApplyCreate(const msDataInfoBlockInfo& kind, int count) const;
    /// The blank cells inside the board's outer ring.
    Blocks Vacancies() const;
    static void Announce(const Blocks& created, bool isHappy);
};

}  // namespace mivo
