/*
 * Applies four rewards on the spot: time and coins go to the manager's totals, while virors and
 * balloons are handed to the board as messages. The callback runs last and exactly once, even when
 * the details or the argument give nothing to do.
 */
#include "puzzle/abilities/instant_abilities.h"

#include "puzzle/manager/ingame_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

void InGameAbility_Time::_ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument&) {
    for (const InGameAbilityDetailInfo& detail : listApplyInfo) {
        // A negative value counts as 0, so values of 5 and -3 add 5 seconds.
        InGameManager::Instance().RemainGameTime += static_cast<float>(std::max(detail.value, 0));
    }
    cb();
}

void InGameAbility_Coin::_ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb, const AbilityArgument&) {
    for (const InGameAbilityDetailInfo& detail : listApplyInfo) {
        if (detail.value <= 0) continue;
        InGameManager::Instance().acquiredCoinBlockCoin += detail.value;
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Remove_coinBlock);
    }
    cb();
}

void InGameAbility_Viror::_ApplyAbility(int, AbilityDetails, const Callback& cb, const AbilityArgument& arg) {
    if (arg.block) {
        TellBoard(E_Board_Sub_Type::AddVirorBlocks, 0, arg.block);
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Remove_virorBlock);
    }
    cb();
}

void InGameAbility_Balloon::_ApplyAbility(int, AbilityDetails, const Callback& cb, const AbilityArgument& arg) {
    // goalY is tested for being set, not for its value, so row 0 is a valid goal.
    if (arg.block && arg.goalY) {
        TellBoard(E_Board_Sub_Type::MoveBalloonBlocks, *arg.goalY, arg.block);
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Remove_balloonBlock);
    }
    cb();
}

}  // namespace mivo
