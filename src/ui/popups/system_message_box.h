// The box for questions, confirmations and errors, above every screen.
#pragma once

#include <array>

#include "ui/popups/message_box.h"

namespace mivo {

class UIButton;

class UI_CommonPopup_SystemMessageBox : public UI_CommonPopup_MessageBox {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_CommonPopup_SystemMessageBox; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void Update() override;

private:
    struct Choice {
        Ref<UIButton> button;
        Ref<Text> label;
    };

    Ref<UIButton> _btnCover;
    /// OK, Cancel, Yes and No.
    std::array<Choice, 4> _choices;
};

}  // namespace mivo
