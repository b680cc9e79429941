// The combo: pairs cleared in quick succession.
#include "data/data_manager.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {
namespace {

// Pays for pairs cleared in a row: from the second counted pair on, each one adds bonus coins, may
// set off an ability or a character animation, and restarts the clock that keeps the combo alive.
// When that clock runs out, the count is banked in the manager and the panel is told zero.
constexpr int LongestCombo = 20;

}  // namespace

bool InGamePlayerBoard::_IsActiveCombo(const InGamePairBlock& pairBlock) {
    const InGameBlockItem* second = pairBlock.Pair_block2;
    return second && pairBlock.Block_result_effect_type != E_Block_ResultEffectType::Target_Missile &&
           !IsBlankBlock(second->BlockInfo) && second->BlockInfo.Type() != E_Block_Type::Lock;
}

void InGamePlayerBoard::_UpdateCombo(const InGamePairBlock& pairBlock) {
    // The test short-circuits, so a pair that is not active leaves the count alone. The first
    // active pair makes it 1 and earns nothing yet.
    if (!_IsActiveCombo(pairBlock) || ++_comboCount < 2) return;
    InGameManager& manager = InGameManager::Instance();
    manager.acquiredComboBonusCoin += DataManager::Instance().GetRewardValuebyCombo(_comboCount);
    _comboPlayTime = 0;
    if (Tuning().Dic_InGameCombo.contains(_comboCount)) {
        manager.ApplyComboAbility(_comboCount);
    } else if (_comboCount % 10 == 8) {
        manager.PlayCharacterAnimation(E_CharacterAnimation_Type::Shot1);
    } else if (_comboCount % 5 == 0) {
        manager.PlayCharacterAnimation(E_CharacterAnimation_Type::Happy1);
    }
    TellPanel(E_Panel_Sub_Type::ActiveComboEffect, pairBlock.Pair_block2, _comboCount);
    TellPanel(E_Panel_Sub_Type::SetActiveComboBonus, _comboCount);
    // Comes last, so that the twentieth pair is still paid and shown as 20. The count then wraps
    // to 0, and the next pair starts again at 1.
    _comboCount %= LongestCombo;
}

void InGamePlayerBoard::_UpdateComboTime(float dt) {
    const bool isFiring =
        _curActiveItemState == E_InGameItem_Type::Missile || _curActiveItemState == E_InGameItem_Type::SlingShot;
    // At a count of 10, or while a missile or slingshot is active, the clock is pinned at zero and
    // the combo cannot time out.
    _comboPlayTime = _comboCount == 0 || IsComboHeld() || isFiring ? 0 : _comboPlayTime + dt;
    if (_comboPlayTime <= _comboHoldingTime) return;
    _ResetCombo();
    InGameManager::Instance().PlayCharacterIdleAnimation(false);
}

void InGamePlayerBoard::_ResetCombo() {
    InGameManager::Instance().accComboCount += std::exchange(_comboCount, 0);
    TellPanel(E_Panel_Sub_Type::SetActiveComboBonus, 0);
}

}  // namespace mivo
