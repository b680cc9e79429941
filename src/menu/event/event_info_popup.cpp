/*
 * Shows the player's current event step in a popup: gauge, reward and time left. Opening it stores
 * the callback, fills the window from the event rules and starts a countdown, which closes the
 * window when the time is up. The buttons and the countdown close it through the same method, so
 * the callback runs whichever comes first. The gauge drawing is a free function because the home
 * page's panel uses it as well.
 */
#include "menu/event/event_info_popup.h"

#include "core/root/global_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "menu/event/event_rules.h"
#include "menu/rewards/reward_cell.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

void ShowEventGauge(Slider& slider, Text& label, int points, int goal) {
    // Capped before both uses: 75 of 60 gives "60/60" and a full slider, 15 of 60 gives 0.25. A
    // goal of 0 counts as full, which also avoids dividing by zero.
    points = std::min(points, goal);
    slider.value(goal > 0 ? static_cast<float>(points) / goal : 1);
    label.SetText(fmt::format("{}/{}", points, goal));
}

MIVO_COMPONENT(UI_MainPopup_RemainTimeEventPopup);

void UI_MainPopup_RemainTimeEventPopup::Describe(Fields& fields) {
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_sldRemainTimeEvent, "EventSlider");
    fields.Child(_txtRemainTimeGauge, "Text_Gauge");
    fields.Child(_imgRemainTimeEventReward, "Image_RewardIcon");
    fields.Child(_txtAmount, "Text_Amount");
    fields.Child(_txtRemainTimeLeftTime, "Text_LeftTime");
}

void UI_MainPopup_RemainTimeEventPopup::OnAwake() {
    for (UIButton* button : {_btnClose, _btnOK}) button->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_MainPopup_RemainTimeEventPopup::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const auto* action = std::any_cast<Callback>(&param);
    // A parameter of another type leaves the callback empty, which also clears one from an earlier
    // opening. It is stored before SetData, which closes the window at once when the step has no
    // row.
    _closeEventPopup = action ? *action : Callback();
    SetData();
}

void UI_MainPopup_RemainTimeEventPopup::SetData() {
    const msDataInfoRemainTimeEventInfo* step = RowOf(EventProgress());
    if (!step) return _CloseWindow();
    ShowEventGauge(*_sldRemainTimeEvent, *_txtRemainTimeGauge, EventProgress().cumulativeTime,
                   step->AchievementConditions);
    ShowRewardSummary(RewardOf(*step), *_imgRemainTimeEventReward, *_txtAmount);
    // Stops the countdown of an earlier opening, so that two do not write to the same label.
    _coUpdateRemainTimeEvent.Stop();
    _coUpdateRemainTimeEvent = StartRoutine(_Co_UpdateRemainTimeEventTimeOut(DeadlineOf(*step)));
}

Routine UI_MainPopup_RemainTimeEventPopup::_Co_UpdateRemainTimeEventTimeOut(StepDeadline deadline) {
    while (true) {
        // One second short, like the panel's own countdown: with 61 s left it shows 60. At 0 it
        // closes, and the panel, which holds its reset back while a popup has the focus, can go
        // ahead.
        const std::int64_t left = deadline.SecondsLeft() - 1;
        if (left >= 0) _txtRemainTimeLeftTime->SetText(GlobalObject::GetLeftTime(left));
        if (left <= 0) break;
        co_await Seconds(1);
    }
    _CloseWindow();
}

void UI_MainPopup_RemainTimeEventPopup::_CloseWindow() {
    if (!IsActive()) return;
    // Emptied before the call, so that closing again from within the callback does not run it
    // twice.
    if (const Callback closed = std::exchange(_closeEventPopup, nullptr)) closed();
    UI_PopupBase::_CloseWindow();
}

}  // namespace mivo
