// The time-limited event on the home page: its gauge, its deadline, and the charge that follows a game.
#pragma once

#include "data/player/player_records.h"
#include "menu/event/event_reward_popup.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Slider;
class UI_MainPanel_HomeTab;

class UI_MainPanel_RemainTimeEvent : public UIMonoBase {
public:
    void Describe(Fields& fields) override;

    /// At every opening of the menu: shows or hides the widget, and starts its countdown.
    void SetData();
    /// The event's turn in the home page's arrival: a start or a reset that was put off, or else the charge.
    void UpdateRemainTimeEvent(Callback callback);

    /// Where rewards fly to: "Coin", "Stamina" and "StartBtn".
    FlyTargets Icons;

protected:
    void _OnAwake() override;

private:
    using Step = msDataInfoRemainTimeEventInfo;
    using OnWritten = std::function<void(bool success)>;

    /// A charge under way. The server's answers share it, and write what it holds when they come.
    struct Charge {
        RemainTimeEventInfo progress;
        /// The points not yet spent on a step, those in the gauge included.
        int total = 0;
        bool isOver = false;
        /// When the step that it began in started. With a step's key it names each payment, so that a payment made
        /// again, because a crash lost the step that followed it, gives nothing.
        std::int64_t startedAt = 0;
    };

    // event_widget.cpp
    void Redraw();
    void StartEvent();
    void OnDeadline();
    void _ResetRemainTimeEvent();
    void _UpdateRemainTimeEvent_TimeOut(const Step& eventData, Callback callback = {});
    Routine _Co_UpdateRemainTimeEvent_TimeOut(const Step* eventData, Callback callback);
    void _UpdateRemainTimeEvent_Guage(int startGuage, int maxGuage);
    static void _OnHandle_RemainTimeEventPopup(Callback closed = {});
    void _OnHandle_RemainTimeEventPopupWithCallback();
    static void _UpdateEventGroupAndStep(bool isClear, const RemainTimeEventInfo& newEventInfo, OnWritten onComplete);
    static void WriteWaitingPoints(int points);

    // event_charge.cpp
    Routine _Co_UpdateRemainTimeEvent_Guage(Callback callback);
    Routine PresentReward(const Step* step);
    void PayStep(const Step& paid, const std::shared_ptr<Charge>& charge);
    void _OnHandle_RemainTimeEventPopupWithCallback_Reward(const Step& eventInfo, std::function<void(int)> effectEnd);
    static void _ReceiveEventRewards(const RewardRows& rewards, int rewardKey, std::string receipt,
                                     OnWritten onComplete);

    // event_effects.cpp
    Routine _Co_ChargeClockEffect();
    void RaiseCover();
    void LaunchSmallClock(SceneObject& target);
    void OnBigClockLanded(SceneObject& target);
    void _SetRemainTimeEvent_RewardIcon(const Step& step);
    SceneObject* SpawnRewardIcon(const Step& step, float seconds);
    void RemoveRewardIcon();
    Routine _UpdateNextRewardIconEffect(const Step* step);

    Ref<Slider> _sldRemainTimeEvent;
    Ref<Text> _txtRemainTimeGauge;
    Ref<Text> _txtRemainTimeLeftTime;
    Ref<UIButton> _btnRemainTimeEventPopup;
    Ref<SceneObject> _remainTimeEventReward;
    Ref<SceneObject> _guage;
    Ref<SceneObject> _eventEffect;
    Ref<SceneObject> _pool;
    Ref<SceneObject> _cover;
    Ref<UI_MainPanel_HomeTab> _homeTab;
    Ref<SceneObject> _rewardIcon;
    bool _isCompleteEffect = false;
    std::string _remainClock = "UI_MainPanel_Clock";
    float _effectSize_Clock = 2;
    float _effectSize_Start = 0.5f;
    float _effectDelay = 0.2f;
    float _guageUpdateSpeed = 0.5f;
    RoutineHandle _coUpdateRemainTimeEvent_TimeOut;
    RoutineHandle _coUpdateRemainTimeEvent_Guage;
    Callback _closeEventPopup;
    /// A start or a reset waits for the server, and will go on with the arrival.
    bool _isRestarting = false;
};

}  // namespace mivo
