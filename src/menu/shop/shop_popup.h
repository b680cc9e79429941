// The shop over another screen. Opened with `true`, it goes back to the offer of more time as it closes.
#pragma once

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class UIButton;

class UI_MainPopup_Shop : public UI_PopupBase {
public:
    /// Carries how often the offer of more time has been shown, which is handed back to it.
    MIVO_MEMBER_ENUM(E_Sub_Type, SetTimeExtensionCount);

    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_Shop; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;
    void BindFunction(const MessageSendUIInfo_Basic& ui_info) override;

private:
    Ref<UIButton> _btnClose;
    bool _isOpenedTimeExtension = false;
    int _curShowTimeExtensionPopupCount = 0;
};

}  // namespace mivo
