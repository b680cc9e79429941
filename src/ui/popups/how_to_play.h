// The popup that shows the rule: two equal blocks, and a path of at most two turns.
#pragma once

#include "ui/popups/tutorial_popup_base.h"

namespace mivo {

class UIButton;

class UI_CommonPopup_Tutorial : public UI_TutorialPopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_CommonPopup_Tutorial; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;

private:
    Ref<UIButton> _btnOK;
    Ref<UIButton> _btnClose;
    /// The frame's height with the OK button, and what it loses without it.
    float _fullHeight = 0;
    float _okRoom = 0;
};

}  // namespace mivo
