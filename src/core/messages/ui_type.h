// The kinds of screen. A member keys a screen's instances and messages, and is the name of its template.
#pragma once

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(E_UIType, None, UI_CommonPopup_SystemMessageBox, UI_CommonPopup_AgreementTerm, UI_BackgroundPanel,
          UI_CommonPopup_Tutorial, UI_TitlePanel, UI_LoginPanel, UI_MainPanel, UI_InGamePanel, UI_MainPopup_WorldMap,
          UI_MainPopup_Stage, UI_MainPopup_Shop, UI_MainPopup_Option, UI_MainPopup_Logout, UI_MainPopup_LinkPlatform,
          UI_MainPopup_LevelUpReward, UI_InGamePopup_RurivuHelp, UI_MainPopup_CumulativeLogin,
          UI_MainPopup_ChangeProfile, UI_MainPopup_Cheat, UI_MainPopup_RankingCheat, UI_MainPopup_RemainTimeEventPopup,
          UI_MainPopup_RemainTimeEvent_Reward, UI_InGamePopup_Pause, UI_InGamePopup_Result,
          UI_InGamePopup_ResultAnimation, UI_InGamePopup_TimeExtension, UI_InGamePopup_Reward, UI_InGamePopup_Shop,
          UI_InGamePopup_OpenWorld, UI_InGamePopup_OpenSkin, UI_InGamePopup_GameOver, UI_InGamePopup_CompleteGame,
          UI_CommonPopup_RefillStamina, UI_CommonPopup_ToastMessageBox, UI_InGamePopup_Tutorial_Base, UI_TutorialPanel,
          UI_TutorialPopup_NewItem, UI_TutorialPopup_Gimmick_Line, UI_TutorialPopup_Gimmick_Row,
          UI_TutorialPopup_Gimmick_Disturb, UI_TutorialPopup_Gimmick_Key, UI_TutorialPopup_Gimmick_Question,
          UI_TutorialPopup_Gimmick_Outline, UI_TutorialPopup_Gimmick_Number, UI_TutorialPopup_Gimmick_Blink,
          UI_TutorialPopup_Gimmick_Destiny, UI_TutorialPopup_Gimmick_Totem, UI_TutorialPopup_Gimmick_Viror,
          UI_TutorialPopup_Gimmick_Balloon, Count);

}  // namespace mivo
