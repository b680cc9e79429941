// Shows what giving up costs, and asks whether it is meant. It is opened with a MessageSendUIInfo_Basic that holds the
// E_GameOverType in `_data_int1`, the stage's mode in `_data_int2` and the Callback that gives up in `_data_object`.
#pragma once

#include "stage_ui/stage_popup.h"

namespace mivo {

class Text;

class UI_InGamePopup_GameOver : public StagePopup {
public:
    MIVO_MEMBER_ENUM(E_GameOverType, Return_Main, Retry);

    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_GameOver; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;

private:
    void ShowStakes();
    void _OnHandle_ReturnMain() { Confirm(); }
    void _OnHandle_Retry();
    void Confirm();

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnMain;
    Ref<UIButton> _btnRetry;
    Ref<Image> _imgStamina;
    Ref<Text> _txtReduceStamina;
    Ref<SceneObject> _goRurivuHelp;
    Callback _callback;
};

}  // namespace mivo
