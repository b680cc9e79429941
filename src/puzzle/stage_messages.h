// The vocabulary of a stage: its states, and the orders that its board, blocks and screens take.
#pragma once

#include <utility>

#include "base/enum_names.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

/// Ready is "no stage"; AllClear lasts from a phase's goal to the next phase or the result.
MIVO_ENUM(E_Stage_State, Ready, Playing, AllClear, Pause, OpenShop, GameOver);

/// To the stage panel. ActiveComboEffect carries a Ref<InGameBlockItem>; counts and keys are in `_data_int1`.
MIVO_ENUM(E_Panel_Sub_Type, CancelUseItem, SetUseItem, UpdateContinueGame, ActiveComboEffect, SetActiveComboBonus,
          SetActiveStartAnimation, ShowTimePlusEffect, UseTutorialItem, SetActiveStartRurivuHelp, UseRurivuHelpItem,
          UpdateGoal, ChangeTopSortingLayer, HidePanelAction, CoinParticle, StopFanfareParticle);

/// To the result banner. It carries the Callback that leads on to the result popup.
MIVO_ENUM(E_ResultAnimation_Sub_Type, SetGameResultData);

/// To the board. ApplyAbility takes the ability's key, a callback for its end, and for missiles and stones their start
/// point as a Ref<SceneObject>.
MIVO_ENUM(E_Board_Sub_Type, ApplyAbility, FindPathAllClearableBlock, UpdateRemoveableBlocks, AddCorrectBlocks,
          AddQueueClearPairBlocks, SetStagelevel, SetCurSelectedPairBlock, SetActiveItemState,
          DIsconnectCurSelectedPairBlock, CancelSelectBlock, SetBush, AddVirorBlocks, MoveBalloonBlocks);

/// To every block, with the stage's new state.
MIVO_ENUM(E_Block_Sub_Type, PlayBlockAnimation);

/// How a block is cleared, which decides what is seen and heard.
MIVO_ENUM(E_Block_ResultEffectType, None, Normal, Target_Missile, Target_Hammer, Target_Hint, Target_SlingShot,
          Destiny_Happy, Destiny_Sad, Hint, Time, Viror, Coin, Totem, Balloon, Gimmic1, Gimmic2);

template <class... Params>
void TellPanel(E_Panel_Sub_Type order, Params&&... params) {
    UIManager::SendUIMessage(E_UIType::UI_InGamePanel, order, std::forward<Params>(params)...);
}

void TellBoard(E_Board_Sub_Type order, int number = 0, std::any object = {}, Callback callback = {});

/// Has the board apply an ability. `onEnd` runs when it is over, also when it found nothing to act on.
void OrderAbility(int abilityKey, Callback onEnd = {}, SceneObject* startPoint = nullptr);

}  // namespace mivo
