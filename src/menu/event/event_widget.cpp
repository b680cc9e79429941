// The event's start, its deadline and its reset.
#include "menu/event/event_widget.h"

#include "core/root/global_object.h"
#include "core/settings/game_config.h"
#include "data/player/player_info.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "menu/event/event_info_popup.h"
#include "menu/event/event_rules.h"
#include "menu/home/home_tab.h"
#include "online/fire_base_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

using Widget = UI_MainPanel_RemainTimeEvent;

// The key of a saved flag. Under another spelling, the event would count as not yet introduced.
constexpr std::string_view IntroducedSetting = "RemainTime_EventPopup_Opend";
// The event's place among the home page's popups: StartEvent and the late reset are reserved under
// it, and UpdateRemainTimeEvent carries them out.
constexpr auto Turn = E_Hometab_PopupOrder::RemainTimeEvent;

}  // namespace

MIVO_COMPONENT(UI_MainPanel_RemainTimeEvent);

void Widget::Describe(Fields& fields) {
    fields.Child(_sldRemainTimeEvent, "EventSlider");
    fields.Child(_txtRemainTimeGauge, "Text_Gauge");
    fields.Child(_txtRemainTimeLeftTime, "Text_LeftTime");
    fields.Child(_btnRemainTimeEventPopup, "Button_EventPopup");
    fields.Child(_remainTimeEventReward, "RewardIcon");
    fields.Child(_guage, "Guage");
    fields.Child(_eventEffect, "RemainTime_Effect");
    fields.Child(_pool, "Pool", "RemainTime_Effect");
    fields.Child(_cover, "Cover");
    fields.Name("remainClock", _remainClock, "template");
    fields.Value("effectSize_Clock", _effectSize_Clock);
    fields.Value("effectSize_Start", _effectSize_Start);
    fields.Value("effectDelay", _effectDelay);
    fields.Value("guageUpdateSpeed", _guageUpdateSpeed);
}

void Widget::_OnAwake() {
    _homeTab = Object().GetComponentInParents<UI_MainPanel_HomeTab>();
    _btnRemainTimeEventPopup->onClick.Add(this, [] { _OnHandle_RemainTimeEventPopup(); });
}

void Widget::SetData() {
    // Read first even if the event is closed, which puts a new player's record at the beginning.
    const Step* step = RowOf(EventProgress());
    if (!IsEventOpen()) return Object().SetActive(false);
    if (!step) return;
    if (!GameConfig::Get(IntroducedSetting)) {
        GameConfig::Set(IntroducedSetting, true);
        // A start time of 0 means that the event has not begun. Its start is then reserved for the
        // event's turn, and the panel is left as it is until StartEvent shows it. A player whose
        // event is already running just gets the flag set.
        if (msPlayerInfo::Instance().StartRemainTimeEventTime == 0) {
            return UIManager::Instance().ReservePopupUI(Turn, Guarded(this, [this] { StartEvent(); }));
        }
    }
    Object().SetActive(true);
    // Redraw runs as the countdown's first act, before the time is written.
    _UpdateRemainTimeEvent_TimeOut(*step, [this] { Redraw(); });
}

void Widget::UpdateRemainTimeEvent(Callback callback) {
    if (!IsEventOpen() || !RowOf(EventProgress())) return callback();
    // Parked in the member so that a reserved start or reset, carried out on the next line, can
    // hand it to the info popup.
    _closeEventPopup = std::move(callback);
    UIManager::Instance().ExecutionReservePopupUICallBack(Turn);
    // While a restart is being written, its completion will take the callback; if the member is
    // empty, the popup has it already. In both cases the charge must not start, or the home page
    // would go on too early.
    if (_isRestarting || !_closeEventPopup) return;

    callback = std::exchange(_closeEventPopup, nullptr);
    // With nothing to charge, or no active panel to run the routine, the caller goes on at once.
    if (msPlayerInfo::Instance().RemainTime <= 0 || !IsActive()) return callback();
    _coUpdateRemainTimeEvent_Guage.Stop();
    _coUpdateRemainTimeEvent_Guage = StartRoutine(_Co_UpdateRemainTimeEvent_Guage(std::move(callback)));
}

void Widget::StartEvent() {
    // Tells UpdateRemainTimeEvent that the callback is spoken for until the write completes. The
    // popup then opens and runs it on closing.
    _isRestarting = true;
    Object().SetActive(true);
    Redraw();
    _UpdateEventGroupAndStep(true, EventProgress(), Guarded(this, [this](bool) {
                                 _isRestarting = false;
                                 if (const Step* step = RowOf(EventProgress())) _UpdateRemainTimeEvent_TimeOut(*step);
                                 _OnHandle_RemainTimeEventPopupWithCallback();
                             }));
}

void Widget::_UpdateRemainTimeEvent_TimeOut(const Step& eventData, Callback callback) {
    // One countdown at a time: an old one would keep writing its own deadline to the label and
    // could reset the new step.
    _coUpdateRemainTimeEvent_TimeOut.Stop();
    _coUpdateRemainTimeEvent_TimeOut = StartRoutine(_Co_UpdateRemainTimeEvent_TimeOut(&eventData, std::move(callback)));
}

Routine Widget::_Co_UpdateRemainTimeEvent_TimeOut(const Step* eventData, Callback callback) {
    // Taken once, so a later change to the player's start time does not move this countdown; a new
    // step needs a new one.
    const StepDeadline deadline = DeadlineOf(*eventData);
    if (callback) callback();
    while (true) {
        // A second short, as a count that started with the full amount and took one off at each tick.
        const std::int64_t left = deadline.SecondsLeft() - 1;
        _txtRemainTimeLeftTime->SetText(GlobalObject::GetLeftTime(std::max<std::int64_t>(left, 0)));
        // Expiry is acted on when the home page is in view with no popup in front. Until then the
        // label stays at zero and the check repeats every second.
        const bool isInView = !UIManager::Instance().CurFocusPopup() &&
                              _homeTab->CurrentPage == UI_MainPanel_MainMenuTab::E_Tab_Type::Home;
        if (left <= 0 && isInView) break;
        co_await Seconds(1);
    }
    OnDeadline();
}

void Widget::OnDeadline() {
    // Once the home page has finished its sequence the reset can run directly; before that it has
    // to wait for the event's turn.
    if (_homeTab->CurrentState == UI_MainPanel_HomeTab::E_Production_State::End) return _ResetRemainTimeEvent();
    const PackedDate expired = msPlayerInfo::Instance().StartRemainTimeEventTime;
    UIManager::Instance().ReservePopupUI(Turn, Guarded(this, [this, expired] {
                                             // A charge that was under way may have begun a new step since.
                                             if (msPlayerInfo::Instance().StartRemainTimeEventTime == expired)
                                                 _ResetRemainTimeEvent();
                                         }));
}

void Widget::_ResetRemainTimeEvent() {
    _isRestarting = true;
    // Back to the first step of the same group with no points: step 4 of group 3 becomes step 1 of
    // group 3.
    const RemainTimeEventInfo fresh = FirstStepOf(EventProgress().group);
    _UpdateEventGroupAndStep(true, fresh, Guarded(this, [this, step = RowOf(fresh)](bool success) {
                                 _isRestarting = false;
                                 // On success the info popup takes the waiting callback. Otherwise
                                 // it is run here, because UpdateRemainTimeEvent has already
                                 // returned and the home page would be left waiting.
                                 if (success && step && IsActive()) {
                                     _UpdateRemainTimeEvent_TimeOut(*step, [this] { Redraw(); });
                                     _OnHandle_RemainTimeEventPopupWithCallback();
                                 } else if (const Callback goOn = std::exchange(_closeEventPopup, nullptr)) {
                                     goOn();
                                 }
                             }));
    // Seconds not yet charged are dropped along with the expired step.
    WriteWaitingPoints(0);
}

void Widget::Redraw() {
    const Step* step = RowOf(EventProgress());
    if (!step) return;
    _UpdateRemainTimeEvent_Guage(EventProgress().cumulativeTime, step->AchievementConditions);
    _SetRemainTimeEvent_RewardIcon(*step);
}

void Widget::_UpdateRemainTimeEvent_Guage(int startGuage, int maxGuage) {
    ShowEventGauge(*_sldRemainTimeEvent, *_txtRemainTimeGauge, startGuage, maxGuage);
}

void Widget::_OnHandle_RemainTimeEventPopup(Callback closed) {
    UIManager::Instance().CloseAllPopupUI();
    // The argument has to be a Callback, as the popup casts to exactly that type.
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_RemainTimeEventPopup, std::move(closed));
}

void Widget::_OnHandle_RemainTimeEventPopupWithCallback() {
    // Moving the callback out hands it to the popup, and the empty member tells
    // UpdateRemainTimeEvent that it is taken.
    _OnHandle_RemainTimeEventPopup(std::exchange(_closeEventPopup, nullptr));
}

void Widget::_UpdateEventGroupAndStep(bool isClear, const RemainTimeEventInfo& newEventInfo, OnWritten onComplete) {
    // Callers pass true where a step begins and false where a charge merely saves its points.
    FireBaseManager::Instance().FireStore.UpdateRemainTimeEvent(isClear, newEventInfo, std::move(onComplete));
}

void Widget::WriteWaitingPoints(int points) {
    // Takes the whole amount still waiting, not a change to it: PayStep passes what is left of the
    // charge, and 0 clears it.
    FireBaseManager::Instance().FireStore._QueryUpdateUser("remainTime", points, {});
}

}  // namespace mivo
