/*
 * Shows what giving up costs and holds the caller's action until the player confirms. Opening
 * takes the action from the message and shows the button that fits the way out. Both buttons end
 * in Confirm, but a retry first needs enough stamina.
 */
#include "stage_ui/pause/game_over_popup.h"

#include "data/player/player_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "stage_ui/streak/streak_widget.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_GameOver);

void UI_InGamePopup_GameOver::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnMain, "Button_Main");
    fields.Child(_btnRetry, "Button_Retry");
    fields.Child(_imgStamina, "Stamina");
    fields.Child(_txtReduceStamina, "Text_ReduceStamina");
    fields.Child(_goRurivuHelp, "RurivuHelp");
}

void UI_InGamePopup_GameOver::OnAwake() {
    CloseOnClick(*_btnClose);
    _btnMain->onClick.Add(this, [this] { _OnHandle_ReturnMain(); });
    _btnRetry->onClick.Add(this, [this] { _OnHandle_Retry(); });
}

void UI_InGamePopup_GameOver::_OpenUI(const std::any& param) {
    StagePopup::_OpenUI(param);
    // Cleared before the message is read, so that an opening without an action can't run the last
    // one.
    _callback = nullptr;
    ShowStakes();
    const auto* question = std::any_cast<MessageSendUIInfo_Basic>(&param);
    if (!question) return;
    SetBackground(question->_data_int2);
    if (const auto* action = std::any_cast<Callback>(&question->_data_object)) _callback = *action;
    const auto way = static_cast<E_GameOverType>(question->_data_int1);
    // The way decides which single button is offered, to go home or to retry.
    _btnMain->SetActive(way == E_GameOverType::Return_Main);
    _btnRetry->SetActive(way == E_GameOverType::Retry);
}

void UI_InGamePopup_GameOver::ShowStakes() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // An end time other than 0 counts as unlimited stamina, which changes both the heart and the
    // text.
    const bool isUnlimited = player.StaminaUnlimitedInfo.endTime != 0;
    UIUtil::SetSprite(_imgStamina, isUnlimited ? "icon_heart_unlimited" : "ingame_heart_break");
    _txtReduceStamina->SetKey(isUnlimited ? "Text_UI_GameOver_Desc_Unlimited_Stamina" : "Text_UI_GameOver_Desc");
    UI_CommonRurivuHelpComponent::Place(_goRurivuHelp, p_ui_type(), 0, player.VirorHelp_Step, false);
}

// Without enough stamina the refill popup opens and is handed Confirm as its callback, so the
// retry can go on from there.
void UI_InGamePopup_GameOver::_OnHandle_Retry() {
    if (msPlayerInfo::Instance().IsEnougthStamina()) return Confirm();
    UIManager::Instance().OpenUI(E_UIType::UI_CommonPopup_RefillStamina,
                                 Callback(Guarded(this, [this] { Confirm(); })));
}

void UI_InGamePopup_GameOver::Confirm() {
    _CloseWindow();
    // The member is emptied before the action runs, so a second press finds nothing to run.
    if (const Callback action = std::exchange(_callback, nullptr)) action();
}

}  // namespace mivo
