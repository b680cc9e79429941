// Every piece of music and every effect that the game can ask for.
#pragma once

#include "base/enum_names.h"

namespace mivo {

// Sorts the sounds into two kinds and gives each sound its id. The kind in a row decides which of
// SoundManager's two tables takes it, and a request looks into one table only: PlayBGMSound does
// not find an EFFECT, nor PlayEFXSound a BGM. Count is the kind of a row that has not been filled
// in, and a row with it enters neither table.
MIVO_ENUM(Sound_TYPE, BGM, EFFECT, Count);

// The sheet refers to a sound by the member's name or by its number, so renaming or moving a
// member changes which row belongs to it. Each member except None and Count needs a row, or
// LoadRows gives up there.
MIVO_ENUM(SOUND_LIST, None, BGM_Lobby, BGM_InGame, UI_Common_Click, UI_Common_Click_Cancel, InGame_Start_Click,
          InGame_Touch_Block, InGame_Remove_NomalBlock, InGame_Remove_KeyBlock, InGame_Remove_TimeBlock,
          InGame_Remove_HintBlock, InGame_Remove_FateSmileBlock, InGame_Remove_FateCryBlock, InGame_AutoShuffle,
          InGame_Use_Hint, InGame_Use_Hint_RemoveBlock, InGame_Use_Hammer, InGame_Use_Hammer_RemoveBlock,
          InGame_Use_Missile, InGame_Use_Missile_RemoveBlock, InGame_Block_Combo1, InGame_Block_Combo2,
          InGame_Block_Combo3, InGame_Block_Combo4, InGame_Block_Combo5, InGame_Block_Combo6, InGame_Block_Combo7,
          InGame_Block_Combo8, InGame_Block_Combo9, InGame_Block_Combo10, InGame_Block_ComboChain3,
          InGame_Block_ComboChain6, InGame_Block_ComboChain9, InGame_Block_ComboAbility, InGame_TimeAttack,
          InGame_Create_FateSmileBlock, InGame_Create_FateCryBlock, InGame_Result_Success_Star1,
          InGame_Result_Success_Star2, InGame_Result_Success_Star3, InGame_Result_Fail, BGM_InGameShop,
          InGame_ReceiveRewardPopup, UI_EuipSkin, UI_LevelUp, InGame_Combo_Fever_10, InGame_Combo_Fever_20,
          UI_Reward_Show, UI_Reward_Open, UI_Reward_ReceiveReward, UI_Skin_Release, InGame_Clear_Animation,
          InGame_Fail_Animation, UI_StarReward_GageUp, UI_WorldOpen, UI_Rurivu_Help_Succeed, UI_Rurivu_Help_Failed,
          InGame_Rurivu_Help, InGame_Rurivu_Help_reward_get, InGame_time_plus, BGM_InGame_Bonus,
          InGame_Remove_coinBlock, InGame_Remove_totemBlock, InGame_Remove_virorBlock, InGame_Remove_balloonBlock,
          InGame_Clear_success, InGame_Clear_success_score, InGame_Fail_heart_break, UI_Title_Coin_Spin_effect,
          UI_Title_Coin_Spin_finish_effect, UI_RemainTime_Effect, UI_RemainTime_Dash, UI_RemainTime_Time_Arrive,
          UI_RemainTime_GaugeUp, UI_RemainTime_Reward_Popup, UI_RemainTime_Reward_Arrive, Count);

}  // namespace mivo
