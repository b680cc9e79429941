// Tells the player that every stage has been cleared.
#pragma once

#include "stage_ui/stage_popup.h"

namespace mivo {

class UI_InGamePopup_CompleteGame : public StagePopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_CompleteGame; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override { CloseOnClick(*_btnOK); }

private:
    Ref<UIButton> _btnOK;
};

}  // namespace mivo
