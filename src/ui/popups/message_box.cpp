/*
 * Keeps one message with its callback and brings every answer, from a button or from the timer,
 * through the same step, which closes the box and then reports.
 */
#include "ui/popups/message_box.h"

#include "engine/widgets/text.h"

namespace mivo {

void UI_CommonPopup_MessageBox::Describe(Fields& fields) {
    fields.Child(_txtMessage, "Text");
}

void UI_CommonPopup_MessageBox::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const auto* info = std::any_cast<MessageInfo>(&param);
    // The base is called directly because this class's own closing would obey the isUseESC of the
    // previous message.
    if (!info) return UI_PopupBase::_CloseWindow();
    _messageInfo = *info;
    _txtMessage->SetText(info->message);
    _closeElapsedTime = 0;
}

void UI_CommonPopup_MessageBox::_CloseWindow() {
    if (_messageInfo.isUseESC) UI_PopupBase::_CloseWindow();
}

void UI_CommonPopup_MessageBox::Update() {
    _inputDelayElapsedTime = std::min(_inputDelay, _inputDelayElapsedTime + Time::RealDelta());
    if (_messageInfo.close_time <= 0) return;
    _closeElapsedTime += Time::RealDelta();
    // An answer refused during the input delay is tried again in the next frame: at the first
    // showing, a close time of 0.2 takes effect at about 0.5 seconds.
    if (_closeElapsedTime >= _messageInfo.close_time) OnHandle_Close();
}

void UI_CommonPopup_MessageBox::OnHandle_Close() {
    const bool canCancel = MessageType() == E_MessageBoxType::CANCEL || MessageType() == E_MessageBoxType::OKCANCEL;
    canCancel ? OnHandle_Cancel() : OnHandle_OK();
}

void UI_CommonPopup_MessageBox::Answer(E_MessageBox_ConfirmType answer) {
    if (!IsEnableInput() || !IsActive()) return;
    // The callback is moved to a local first, since opening the box again from inside it
    // overwrites _messageInfo.
    const ConfirmCallback callback = std::exchange(_messageInfo.callback, nullptr);
    UI_PopupBase::_CloseWindow();
    if (callback) callback(answer);
}

}  // namespace mivo
