// The base of the popups whose frame takes the colour of the stage's mode.
#pragma once

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Image;
class UIButton;

class StagePopup : public UI_PopupBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Inner_MessageBind() override;
    void Inner_MessageUnBind() override;

    /// `mode` is the number of an E_Mode_Type.
    virtual void SetBackground(int mode);
    /// Makes the button do what the back key does.
    void CloseOnClick(UIButton& button);

    int _modeType = 0;

private:
    void OnModeAnnounced(const MessageSendInfo_Basic& message) { SetBackground(message._data_int1); }

    Ref<Image> _mainBackground;
};

}  // namespace mivo
