// The button of every screen: it sounds, squashes, reports presses and long presses, and after each click is deaf for a
// moment, so that a double tap acts once. Screens listen with `button->onClick.Add(this, [this] { ... })`.
#pragma once

#include <array>

#include "base/clock.h"
#include "engine/widgets/button.h"
#include "ui/sound/sound_list.h"

namespace mivo {

class ClickAction_Wave;
class Text;

class UIButton : public Button {
public:
    enum class ButtonEventType { PressDown, PressDownDelay, PressUp, Click, Count };

    void Describe(Fields& fields) override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    Event<>& GetButtonEvent(ButtonEventType type);
    Event<>& onPressDown() { return GetButtonEvent(ButtonEventType::PressDown); }
    /// The long press, and its repeats.
    Event<>& onPressDownDelay() { return GetButtonEvent(ButtonEventType::PressDownDelay); }
    Event<>& onPressUp() { return GetButtonEvent(ButtonEventType::PressUp); }

    bool interactable() const { return IsInteractableSelf(); }
    void interactable(bool interactable) { SetInteractable(interactable); }
    void SetInteractable(bool interactable) override;
    void SetActive(bool active) { Object().SetActive(active); }
    /// Wobbles as after a click.
    void PlayActionAnimation();
    /// Drops the events whose delay has not run out.
    void StopButtonEvents();

    bool _IsEnableButtonEvent() const { return IsInteractable() && !p_isEnableInputSkip(); }
    bool p_isEnableInputSkip() const;
    bool _isPressed() const { return IsPressed(); }
    ClickAction_Wave* p_clickWave() const { return _clickWave; }
    UtcTime clickDownTime() const { return _clickDownTime; }

    /// The label, which is dimmed while the button is not interactable.
    Text* txt() const { return _txt; }
    void txt(Ref<Text> label);
    /// The graphic that turns gray meanwhile.
    Graphic* disableTarget() const { return _disableTarget; }
    void disableTarget(Ref<Graphic> graphic) { _disableTarget = graphic; }

    SOUND_LIST soundNamePress() const { return _soundNamePress; }
    void soundNamePress(SOUND_LIST sound) { _soundNamePress = sound; }
    SOUND_LIST soundNamePressRelease() const { return _soundNamePressRelease; }
    void soundNamePressRelease(SOUND_LIST sound) { _soundNamePressRelease = sound; }

    /// How long it is deaf after a click, in seconds.
    float p_inputSkipInterval() const { return _inputSkipInterval; }
    void p_inputSkipInterval(float seconds) { _inputSkipInterval = seconds; }
    /// The delay before the press, release and click events.
    float p_interval() const { return _interval; }
    void p_interval(float seconds) { _interval = seconds; }

    bool isEnableDownEventLoop() const { return _isEnableDownEventLoop; }
    void isEnableDownEventLoop(bool repeats) { _isEnableDownEventLoop = repeats; }
    void pressDownEventDelay(float seconds) { _pressDownEventDelay = seconds; }
    void pressDownEventLoopDelay(float seconds) { _pressDownEventLoopDelay = seconds; }

protected:
    void OnCreate() override;
    void ShowState(ControlState state) override;

private:
    static constexpr float _baseinputSkipInterval = 0.2f;
    static constexpr size_t EventCount = static_cast<size_t>(ButtonEventType::Count);

    RoutineHandle& Slot(ButtonEventType type) { return _routines[static_cast<size_t>(type)]; }
    void Restart(ButtonEventType type, Routine routine);
    Routine Fire(ButtonEventType type, PointerEvent event);
    Routine FireLongPresses();
    void SetElapsedTime();
    void EnableWave(bool enabled);

    Ref<Text> _txt;
    float _inputSkipInterval = 0.5f;
    float _interval = 0;
    SOUND_LIST _soundNamePress = SOUND_LIST::None;
    SOUND_LIST _soundNamePressRelease = SOUND_LIST::UI_Common_Click;
    bool _isEnableDownEventLoop = false;
    Ref<Graphic> _disableTarget;
    float _pressDownEventLoopDelay = 0;
    float _pressDownEventDelay = 0;

    std::array<Event<>, EventCount> _onButtonEvent;
    std::array<RoutineHandle, EventCount> _routines;
    /// When the deafness ends, on the monotonic clock: setting the date back must not lock every button.
    double _dtElapsedTime = 0;
    Ref<ClickAction_Wave> _clickWave;
    /// Known once the button is created.
    std::optional<Color> _colorTextEnable;
    UtcTime _clickDownTime = UtcTime::min();
    /// A touch that began while the button was deaf stays so to its end, or a slow second tap would still click.
    bool _isPressAccepted = false;
};

}  // namespace mivo
