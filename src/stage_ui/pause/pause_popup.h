// Holds the stage while it is open, and offers to go on, to go home or to start again.
#pragma once

#include "stage_ui/pause/game_over_popup.h"

namespace mivo {

class UI_InGamePopup_Pause : public StagePopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_Pause; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    using E_GameOverType = UI_InGamePopup_GameOver::E_GameOverType;

    void _OnHandle_Main() { AskToGiveUp(E_GameOverType::Return_Main); }
    void _OnHandle_Retry() { AskToGiveUp(E_GameOverType::Retry); }
    void AskToGiveUp(E_GameOverType way);
    void GiveUp(E_GameOverType way);

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnContinue;
    Ref<UIButton> _btnMain;
    Ref<UIButton> _btnRetry;
};

}  // namespace mivo
