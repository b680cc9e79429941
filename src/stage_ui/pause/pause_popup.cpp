/*
 * Pauses the stage on opening and lets it go on when closed by the player. The other two buttons
 * lead to AskToGiveUp, which either asks through the game over popup or goes straight to GiveUp.
 */
#include "stage_ui/pause/pause_popup.h"

#include "data/player/player_info.h"
#include "puzzle/manager/ingame_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_Pause);

void UI_InGamePopup_Pause::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnContinue, "Button_Continue");
    fields.Child(_btnMain, "Button_Main");
    fields.Child(_btnRetry, "Button_Retry");
}

void UI_InGamePopup_Pause::OnAwake() {
    CloseOnClick(*_btnClose);
    CloseOnClick(*_btnContinue);
    _btnMain->onClick.Add(this, [this] { _OnHandle_Main(); });
    _btnRetry->onClick.Add(this, [this] { _OnHandle_Retry(); });
}

void UI_InGamePopup_Pause::_OpenUI(const std::any& param) {
    StagePopup::_OpenUI(param);
    InGameManager::Instance().PauseGame();
}

void UI_InGamePopup_Pause::_CloseWindow() {
    // Keeps a second close from calling ContinueGame again.
    if (!IsActive()) return;
    InGameManager::Instance().ContinueGame();
    StagePopup::_CloseWindow();
}

void UI_InGamePopup_Pause::AskToGiveUp(E_GameOverType way) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // Unlimited stamina with a streak step of 0 leaves at once; with a step of 3 the player is
    // still asked, as the streak is at stake.
    const bool hasNothingToLose = player.StaminaUnlimitedInfo.endTime != 0 && player.VirorHelp_Step <= 0;
    if (hasNothingToLose) return GiveUp(way);

    MessageSendUIInfo_Basic question(E_UIType::UI_InGamePopup_GameOver);
    question._data_int1 = static_cast<int>(way);
    question._data_int2 = _modeType;
    question._data_object = Callback(Guarded(this, [this, way] { GiveUp(way); }));
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_GameOver, question);
}

void UI_InGamePopup_Pause::GiveUp(E_GameOverType way) {
    const auto onAnswer = Guarded(this, [this](bool isAccepted) {
        // Closes through the base class to leave out ContinueGame, since the stage is being left.
        // If the answer is no, the popup stays open and the stage stays paused.
        if (isAccepted) StagePopup::_CloseWindow();
    });
    if (way == E_GameOverType::Retry) return InGameManager::Instance().ReplayGame(onAnswer);
    InGameManager::Instance().ChangeLobby(true, {}, onAnswer);
}

}  // namespace mivo
