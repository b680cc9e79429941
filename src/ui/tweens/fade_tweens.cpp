/*
 * Fades an alpha from a start value to a target value and, for PingPong, back again. Both
 * components pass their tweens through Fade to Adopt, so the base's settings and events apply to
 * them; they differ in what _SetAlpha writes to and in how they time the return. The canvas group
 * puts its pause on the returning tween, while the sprite renderers wait in routines, which they
 * must stop themselves when disabled.
 */
#include "ui/tweens/fade_tweens.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"

namespace mivo {

MIVO_COMPONENT(TweenCanvasGroupFade);
MIVO_COMPONENT(TweenSpriteRendererFade);

void FadeTween::Describe(Fields& fields) {
    TweenAnimaton::Describe(fields);
    fields.Value("fadeType", fadeType);
    fields.Value("startValue", _startValue);
    fields.Value("targetValue", _targetValue);
}

Tween FadeTween::Fade(float start, float end, float seconds) {
    return Adopt(Tweens::Value(*this, start, end, seconds, [this](float alpha) { _SetAlpha(alpha); }));
}

void TweenCanvasGroupFade::Describe(Fields& fields) {
    FadeTween::Describe(fields);
    fields.Value("inOutDelayTime", _inOutDelayTime);
}

// The group must be found first: the base OnCreate calls SetData, which reads the group's alpha
// and writes the start value to it.
void TweenCanvasGroupFade::OnCreate() {
    _target = GetComponent<CanvasGroup>();
    FadeTween::OnCreate();
}

void TweenCanvasGroupFade::_SetAlpha(float alpha) {
    if (_target) _target->alpha = alpha;
}

void TweenCanvasGroupFade::SetData() {
    if (isStartThisObject && _target) _startValue = _target->alpha;
    _SetAlpha(_startValue);
}

void TweenCanvasGroupFade::Reset() {
    if (isDisableRewind) _SetAlpha(_startValue);
}

void TweenCanvasGroupFade::PlayAnimation() {
    AfterDelay([this] { _PlayAnimation(); });
}

void TweenCanvasGroupFade::_PlayAnimation() {
    const bool returns = fadeType == FadeType::PingPong;
    const Tween fade = PlayFadeInAndOut(_startValue, _targetValue, returns);
    if (returns) fade.OnComplete([this] { PlayFadeInOutFinish(); });
}

// With a duration of 1, a ping-pong spends 0.5 seconds on the way out and 0.5 on the way back, and
// its pause comes on top.
Tween TweenCanvasGroupFade::PlayFadeInAndOut(float start, float end, bool half) {
    return Fade(start, end, half ? duration / 2 : duration);
}

void TweenCanvasGroupFade::PlayFadeInOutFinish() {
    if (fadeType == FadeType::PingPong) PlayFadeInAndOut(_targetValue, _startValue, true).OnStart({});
    // Adopt has just stored the return in `_animationTweener`, so the pause falls on that tween
    // and not on the finished one.
    _animationTweener.After(_inOutDelayTime);
}

void TweenSpriteRendererFade::Describe(Fields& fields) {
    FadeTween::Describe(fields);
    fields.Value("inOutHoldingTime", _inOutHoldingTime);
}

// The base OnEnable is not called, so `isAutoAnimation` has no effect on this component.
void TweenSpriteRendererFade::OnEnable() {
    FindRenderers();
}

void TweenSpriteRendererFade::FindRenderers() {
    const auto renderers = Object().GetComponentsInChildren<SpriteRenderer>();
    _listSpriteRenderer.assign(renderers.begin(), renderers.end());
}

// Without `isDisableRewind` the base leaves the tween running, so it is killed here. Stopping both
// routines drops a start or a return that is still waiting.
void TweenSpriteRendererFade::OnDisable() {
    FadeTween::OnDisable();
    _animationTweener.Kill();
    _coPlayAnimation.Stop();
    _coPingPongPlayAnimation.Stop();
}

void TweenSpriteRendererFade::_SetAlpha(float alpha) {
    _curValue = alpha;
    for (SpriteRenderer* renderer : _listSpriteRenderer) {
        if (renderer) renderer->color.a = alpha;
    }
}

void TweenSpriteRendererFade::SetData() {
    // An object may show a layer of its own after it was enabled, and that layer must fade with the rest.
    FindRenderers();
    _loopValue = 0;
    _SetAlpha(_startValue);
}

void TweenSpriteRendererFade::Reset() {
    // With no renderers `_SetAlpha` is skipped, so `_curValue` keeps its last value.
    if (isDisableRewind && !_listSpriteRenderer.empty()) _SetAlpha(_startValue);
    _loopValue = 0;
}

void TweenSpriteRendererFade::PlayAnimation() {
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine(_Co_PlayAnimation());
}

Routine TweenSpriteRendererFade::_Co_PlayAnimation() {
    // Repeats come through PlayAnimation too, so `delay` is waited before each round.
    co_await Seconds(delay);
    const Tween fade = _PlayFadeInAndOut(_startValue, _targetValue);
    if (fadeType == FadeType::PingPong) fade.OnComplete([this] { _PlayFadeInOutFinish(); });
}

Tween TweenSpriteRendererFade::_PlayFadeInAndOut(float start, float end) {
    // Adopt has put `loopCount` on the tween, but here that number counts whole ping-pongs, so the
    // single fade is set back to 1.
    return Fade(start, end, duration).Loop(1);
}

void TweenSpriteRendererFade::_PlayFadeInOutFinish() {
    _coPingPongPlayAnimation.Stop();
    _coPingPongPlayAnimation = StartRoutine(_Co_PingPongPlayAnimation());
}

Routine TweenSpriteRendererFade::_Co_PingPongPlayAnimation() {
    co_await Seconds(_inOutHoldingTime);
    // The callback of the round before goes first, or the end of the last return would start yet
    // another round. With `loopCount` 2, the first two returns count to 1 and 2 and register a
    // repeat; the third counts to 3 and does not, which makes three rounds in all. -1 registers
    // one each time without counting.
    RemoveEndEventCallback(_repeatCallback);
    if (loopCount == -1 || ++_loopValue <= loopCount) {
        _repeatCallback = AddEndEventCallback(
            this, [this] { PlayAnimation(); }, true);
    }
    _PlayFadeInAndOut(_targetValue, _startValue).OnStart({});
}

}  // namespace mivo
