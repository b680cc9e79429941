/*
 * Decides at the press whether a touch counts, and lets release and click through only if it did
 * and the button still accepts events. Each accepted step starts a routine in the slot of its
 * event type and stops the one before, so at most one per type is pending. `Fire` waits out the
 * common delay and then raises the event, while long presses keep their own time from the press
 * until release or click stops them. A click that is not a drag also starts the deaf time.
 */
#include "ui/widgets/ui_button.h"

#include "engine/render/material.h"
#include "engine/widgets/text.h"
#include "ui/effects/click_action_wave.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

MIVO_COMPONENT(UIButton);

void UIButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Link("label", _txt);
    fields.Value("skip", _inputSkipInterval);
    fields.Value("delay", _interval);
    fields.Value("pressSound", _soundNamePress);
    fields.Value("sound", _soundNamePressRelease);
    fields.Value("holdRepeats", _isEnableDownEventLoop);
    fields.Link("disableTarget", _disableTarget);
    fields.Value("holdPeriod", _pressDownEventLoopDelay);
    fields.Value("holdDelay", _pressDownEventDelay);
}

void UIButton::OnCreate() {
    if (_txt) _colorTextEnable = _txt->color;
    _clickWave = GetComponent<ClickAction_Wave>();
    // A described interval below 0.2 s is raised to it here. The setter has no such floor, and 0
    // set later turns the deafness off.
    _inputSkipInterval = std::max(_baseinputSkipInterval, _inputSkipInterval);
    // Setting the present value again gives label and wave their starting look, for which the
    // label's colour must have been stored above.
    SetInteractable(interactable());
}

Event<>& UIButton::GetButtonEvent(ButtonEventType type) {
    return _onButtonEvent.at(static_cast<size_t>(type));
}

bool UIButton::p_isEnableInputSkip() const {
    return _inputSkipInterval > 0 && _dtElapsedTime > Clock::Monotonic();
}

void UIButton::SetElapsedTime() {
    if (_inputSkipInterval > 0) _dtElapsedTime = Clock::Monotonic() + _inputSkipInterval;
}

void UIButton::OnPress(const PointerEvent& event) {
    _isPressAccepted = _IsEnableButtonEvent();
    EnableWave(_isPressAccepted);
    if (!_isPressAccepted) return;
    _clickDownTime = Clock::UtcNow();
    Button::OnPress(event);
    Restart(ButtonEventType::PressDown, Fire(ButtonEventType::PressDown, event));
    if (_pressDownEventDelay > 0) Restart(ButtonEventType::PressDownDelay, FireLongPresses());
    SoundManager::Instance().PlayEFXSound(_soundNamePress);
}

void UIButton::OnRelease(const PointerEvent& event) {
    if (!_isPressAccepted || !_IsEnableButtonEvent()) return;
    Button::OnRelease(event);
    Slot(ButtonEventType::PressDownDelay).Stop();
    Restart(ButtonEventType::PressUp, Fire(ButtonEventType::PressUp, event));
}

void UIButton::OnClick(const PointerEvent& event) {
    if (!_isPressAccepted || !_IsEnableButtonEvent()) return;
    // A click still waiting for its delay is dropped even if this touch turns out to be a drag,
    // which itself brings neither event, sound nor deafness.
    Slot(ButtonEventType::Click).Stop();
    Slot(ButtonEventType::PressDownDelay).Stop();
    if (event.dragging) return;
    Restart(ButtonEventType::Click, Fire(ButtonEventType::Click, event));
    SoundManager::Instance().PlayEFXSound(_soundNamePressRelease);
    // The deafness counts from the touch, not from the delayed event.
    SetElapsedTime();
}

void UIButton::Restart(ButtonEventType type, Routine routine) {
    Slot(type).Stop();
    Slot(type) = StartRoutine(std::move(routine));
}

void UIButton::StopButtonEvents() {
    for (RoutineHandle& routine : _routines) routine.Stop();
}

// The event is taken by value because the routine may outlive the caller's.
Routine UIButton::Fire(ButtonEventType type, PointerEvent event) {
    if (_interval > 0) co_await Seconds(_interval);
    if (type == ButtonEventType::Click) {
        // Clicks are raised by the base class, so the Click entry of `GetButtonEvent` is not
        // raised here.
        Button::OnClick(event);
    } else {
        GetButtonEvent(type).Raise();
    }
}

Routine UIButton::FireLongPresses() {
    co_await Seconds(_pressDownEventDelay);
    onPressDownDelay().Raise();
    // With a delay of 0.5 s and a period of 0.2 s the event comes at 0.5, 0.7 and 0.9 s. A period
    // of 0 gives no repeats, as the loop would otherwise never wait.
    while (IsPressed() && _isEnableDownEventLoop && _pressDownEventLoopDelay > 0) {
        co_await Seconds(_pressDownEventLoopDelay);
        onPressDownDelay().Raise();
    }
}

void UIButton::SetInteractable(bool interactable) {
    if (_txt && _colorTextEnable) _txt->color = interactable ? *_colorTextEnable : disabledColor;
    EnableWave(interactable);
    Button::SetInteractable(interactable);
}

void UIButton::txt(Ref<Text> label) {
    _txt = label;
    // The first label's colour is kept for good, so a label set later takes it on at the next
    // `SetInteractable`.
    if (label && !_colorTextEnable) _colorTextEnable = label->color;
}

void UIButton::ShowState(ControlState state) {
    Button::ShowState(state);
    if (!_disableTarget) return;
    const bool gray = state == ControlState::Disabled;
    _disableTarget->gray = gray;
    if (_disableTarget->material) _disableTarget->material->SetValue(Material::GrayscaleAmount, gray ? 1 : 0);
}

void UIButton::EnableWave(bool enabled) {
    if (_clickWave) _clickWave->SetEnabled(enabled);
}

void UIButton::PlayActionAnimation() {
    if (_clickWave) _clickWave->PlayAction(false);
}

}  // namespace mivo
