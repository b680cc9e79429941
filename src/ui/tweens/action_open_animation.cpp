/*
 * Opens the object with one progress value that runs from 0 to 1 and drives both its scale and,
 * when wanted, the alpha of its canvas group. OnCreate notes the scale to grow to, so it has to
 * run before a replay shrinks the object. ReplayAnimation puts progress back to 0 and replaces the
 * running routine, so two of them never write the scale in turn.
 */
#include "ui/tweens/action_open_animation.h"

#include "engine/animation/ease.h"
#include "engine/widgets/canvas.h"

namespace mivo {

MIVO_COMPONENT(ActionOpenAnimation);

void ActionOpenAnimation::Describe(Fields& fields) {
    fields.Value("animationSpeed", _animationSpeed);
    fields.Value("isAnimationScaleX", _isAnimationScaleX);
    fields.Value("isAnimationScaleY", _isAnimationScaleY);
    fields.Value("isAlphaAnimation", _isAlphaAnimation);
}

void ActionOpenAnimation::OnCreate() {
    _defaultScale = GetTransform().Scale();
    _canvasGroup = GetComponent<CanvasGroup>();
}

void ActionOpenAnimation::OnFirstFrame() {
    _currentAnimationValue = 0;
    GetTransform().SetScale(0.f);
    ShowAlpha();
    // After a very long frame the first step has already finished it.
    if (!_playing.IsRunning()) ReplayAnimation();
}

void ActionOpenAnimation::ReplayAnimation() {
    _currentAnimationValue = 0;
    GetTransform().SetScale(0.f);
    _playing.Stop();
    _playing = StartRoutine(_PlayAnimation());
}

Routine ActionOpenAnimation::_PlayAnimation() {
    constexpr float SmallestScale = 0.1f;
    while (!isAnimationDone()) {
        // The clamp lands on exactly 1, which isAnimationDone compares with `==` to end the loop.
        // At speed 3 that takes about a third of a second.
        _currentAnimationValue = std::min(1.f, _currentAnimationValue + Time::RealDelta() * _animationSpeed);
        const float rate = Eased(Ease::OutSine, _currentAnimationValue);
        const Vec2 rates{_isAnimationScaleX ? rate : 1, _isAnimationScaleY ? rate : 1};
        // An axis that is switched off has rate 1 and stands at its full scale from the first
        // step.
        GetTransform().SetScale(glm::max(_defaultScale * rates, SmallestScale));
        ShowAlpha();
        co_await NextFrame();
    }
}

void ActionOpenAnimation::ShowAlpha() {
    if (_canvasGroup && _isAlphaAnimation) _canvasGroup->alpha = _currentAnimationValue;
}

}  // namespace mivo
