// The questions asked before an account is linked and before signing out. Each is opened with the Callback to run on
// Yes.
#pragma once

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class UIButton;

class AccountQuestionPopup : public UI_PopupBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;

private:
    void _OnHandle_Confirm();

    Ref<UIButton> _btnYes;
    Ref<UIButton> _btnNo;
    Callback _onComplete;
};

class UI_MainPopup_LinkPlatform : public AccountQuestionPopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_LinkPlatform; }
};

class UI_MainPopup_Logout : public AccountQuestionPopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_Logout; }
};

}  // namespace mivo
