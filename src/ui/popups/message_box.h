// What the system message box and the toast share: a message, an answer, and perhaps a time after which it closes.
#pragma once

#include <string>

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Text;

class UI_CommonPopup_MessageBox : public UI_PopupBase {
public:
    struct MessageInfo {
        std::string message;
        E_MessageBoxType message_type = E_MessageBoxType::OK;
        /// Runs after the box has closed, so it may open the box again.
        ConfirmCallback callback;
        /// Above 0, the box closes by itself after so many seconds.
        float close_time = 0;
        bool isCoverClose = false;
        /// The back key and CloseAllPopupUI may close it, with no answer.
        bool isUseESC = true;
    };

    void Describe(Fields& fields) override;

    void OnHandle_OK() { Answer(E_MessageBox_ConfirmType::OK); }
    void OnHandle_Cancel() { Answer(E_MessageBox_ConfirmType::CANCEL); }
    /// Cancels a box that can be cancelled, and confirms any other.
    void OnHandle_Close();
    /// False for the first half second that the box is ever shown, so that a touch meant for the screen cannot answer.
    bool IsEnableInput() const { return _inputDelayElapsedTime >= _inputDelay; }
    E_MessageBoxType MessageType() const { return _messageInfo.message_type; }

protected:
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;
    virtual void Update();

    Ref<Text> _txtMessage;
    MessageInfo _messageInfo;

private:
    static constexpr float _inputDelay = 0.5f;

    void OnFrame() final { Update(); }
    void Answer(E_MessageBox_ConfirmType answer);

    float _closeElapsedTime = 0;
    float _inputDelayElapsedTime = 0;
};

}  // namespace mivo
