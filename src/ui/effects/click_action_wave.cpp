#include "ui/effects/click_action_wave.h"

#include <cmath>

#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(ClickAction_Wave);

void ClickAction_Wave::Describe(Fields& fields) {
    fields.Value("isClickEventSelf", _isClickEventSelf);
    fields.Value("isEnableClickScale", _isEnableClickScale);
    fields.Value("isDeactiveAfterAction", _isDeactiveAfterAction);
    fields.Link("inputComponent", _targetButton);
    fields.Link("targetObject", _targetObject);
    fields.Value("duration", _duration);
    fields.Value("updatePower", _updatePower);
    fields.Value("updateSpeed", _updateSpeed);
    fields.Value("updateDelay", _updateDelay);
    fields.Value("isZigZag", _isZigZag);
    fields.Value("isAutoPlayOnEnable", _isAutoPlayOnEnable);
    fields.Value("startDelay", _startDelay);
}

void ClickAction_Wave::OnCreate() {
    if (!_targetObject) _targetObject = &Object();
    _originalScale = _targetObject->GetTransform().Scale();
}

void ClickAction_Wave::OnFirstFrame() {
    const auto wobble = [this] { PlayAction(false); };
    if (_isClickEventSelf) {
        _onClick.Add(this, wobble);
        return;
    }
    if (!_targetButton && _targetObject) _targetButton = _targetObject->GetComponent<UIButton>();
    if (_targetButton) _targetButton->onClick.Add(this, wobble);
}

void ClickAction_Wave::OnEnable() {
    if (_isAutoPlayOnEnable) PlayAction(false);
}

void ClickAction_Wave::OnDisable() {
    // A button that closes its own popup would otherwise come back frozen in mid-swing.
    if (!std::exchange(_isPlayAnimationDone, true)) SetTargetScale(_originalScale);
    // Nor will it hear the release of a finger that is still down.
    OnRelease({});
}

bool ClickAction_Wave::ShrinksWhenPressed() const {
    const bool answers = !_targetButton || (_targetButton->IsInteractable() && _targetButton->IsEnabled());
    return _isEnableClickScale && (_isClickEventSelf || answers);
}

void ClickAction_Wave::OnPress(const PointerEvent&) {
    _isShrunk = ShrinksWhenPressed();
    if (_isShrunk) SetTargetScale(_originalScale * 0.95f);
}

void ClickAction_Wave::OnRelease(const PointerEvent&) {
    if (std::exchange(_isShrunk, false)) SetTargetScale(_originalScale);
}

void ClickAction_Wave::SetTargetScale(Vec2 scale) {
    if (_targetObject) _targetObject->GetTransform().SetScale(scale);
}

void ClickAction_Wave::PlayAction(bool isCheckPlaying) {
    if (isCheckPlaying && !_isPlayAnimationDone) return;
    _currentAngle = _updateDelayElapsedTime = _startDelayElapsedTime = 0;
    _currentDuration = _duration;
    if (!IsActive()) return;
    _isPlayAnimationDone = false;
    _wobble.Stop();
    _wobble = StartRoutine(_UpdateFrame());
}

Routine ClickAction_Wave::_UpdateFrame() {
    while (_currentDuration > 0) {
        if (_startDelayElapsedTime < _startDelay) {
            _startDelayElapsedTime += Time::Delta();
            co_await Seconds(_startDelayElapsedTime);
        }
        Swing(Time::Delta());
        co_await NextFrame();
    }
    SetTargetScale(_originalScale);
    _isPlayAnimationDone = true;
    if (_isDeactiveAfterAction) Object().SetActive(false);
}

void ClickAction_Wave::Swing(float seconds) {
    _updateDelayElapsedTime += seconds;
    if (_updateDelayElapsedTime >= _updateDelay) {
        _updateDelayElapsedTime = 0;
        _currentAngle = std::fmod(_currentAngle + _updateSpeed * 360 * seconds, 360.f);
    }
    // The phase is taken as radians, which gives about six swings a second at the usual speed.
    const Vec2 wave{std::cos(_currentAngle), _isZigZag ? std::sin(_currentAngle) : std::cos(_currentAngle)};
    SetTargetScale(_originalScale * (1.f + wave * _updatePower * _currentDuration));
    _currentDuration = std::max(0.f, _currentDuration - seconds);
}

}  // namespace mivo
