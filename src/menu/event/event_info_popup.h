// Explains the event and shows its current step. It is opened with the Callback, if any, that its closing runs.
#pragma once

#include "core/util/callback.h"
#include "menu/event/event_rules.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Image;
class Slider;
class Text;
class UIButton;

/// "points/goal", never past the goal.
void ShowEventGauge(Slider& slider, Text& label, int points, int goal);

class UI_MainPopup_RemainTimeEventPopup : public UI_PopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_RemainTimeEventPopup; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    void SetData();
    Routine _Co_UpdateRemainTimeEventTimeOut(StepDeadline deadline);

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnOK;
    Ref<Slider> _sldRemainTimeEvent;
    Ref<Text> _txtRemainTimeGauge;
    Ref<Image> _imgRemainTimeEventReward;
    Ref<Text> _txtAmount;
    Ref<Text> _txtRemainTimeLeftTime;
    RoutineHandle _coUpdateRemainTimeEvent;
    Callback _closeEventPopup;
};

}  // namespace mivo
