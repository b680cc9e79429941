// The victory or defeat that plays over the board while the result is reported. It is opened with whether the stage
// was cleared (a bool), and a tap leads on once the answer is in.
#pragma once

#include "puzzle/stage_messages.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Animator;
class Text;
class UIButton;

class UI_InGamePopup_ResultAnimation : public UI_PopupBase {
public:
    using E_Sub_Type = E_ResultAnimation_Sub_Type;

    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_ResultAnimation; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void SetSortingOrder() override;
    void BindFunction(const MessageSendUIInfo_Basic& message) override;

private:
    Routine _Co_NextStep();
    void _TabToNext();

    Ref<Canvas> _canvasCover;
    Ref<Animator> _aniVictory;
    Ref<Animator> _aniFail;
    Ref<UIButton> _btnCoverBtn;
    Ref<Text> _txtTapToNext;
    Callback _onComplte;
};

}  // namespace mivo
