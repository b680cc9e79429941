/*
 * Asks a yes or no question and runs the Callback it was opened with on Yes; No just closes. Both
 * popups share this behaviour and differ only in their UI type.
 */
#include "menu/options/account_popups.h"

#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_LinkPlatform);
MIVO_COMPONENT(UI_MainPopup_Logout);

void AccountQuestionPopup::Describe(Fields& fields) {
    fields.Child(_btnYes, "Button_Yes");
    fields.Child(_btnNo, "Button_No");
}

void AccountQuestionPopup::OnAwake() {
    _btnYes->onClick.Add(this, [this] { _OnHandle_Confirm(); });
    _btnNo->onClick.Add(this, [this] { _CloseWindow(); });
}

void AccountQuestionPopup::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    // Anything but a Callback gives null here, and Yes then only closes the popup.
    const auto* action = std::any_cast<Callback>(&param);
    _onComplete = action ? *action : Callback();
}

void AccountQuestionPopup::_OnHandle_Confirm() {
    // Emptied before the call, so a second press cannot run the action again.
    if (const Callback action = std::exchange(_onComplete, nullptr)) action();
    _CloseWindow();
}

}  // namespace mivo
