/*
 * Holds the settings, events and life cycle that the tween components share. Creation calls
 * SetData, enabling may play, and disabling may rewind before it calls Reset. A subclass builds
 * its tween in PlayAnimation and passes it through Adopt, which routes its start and completion to
 * the OnHandle methods and stores it in `_animationTweener`, the one tween that StopAnimation and
 * OnDisable act on.
 */
#include "ui/tweens/tween_animaton.h"

#include "engine/animation/animation_file.h"

namespace mivo {

void TweenAnimaton::Describe(Fields& fields) {
    fields.Value("isStartThisObject", isStartThisObject);
    fields.Value("isAutoAnimation", isAutoAnimation);
    fields.Value("isDisableRewind", isDisableRewind);
    fields.Value("duration", duration);
    fields.Value("delay", delay);
    fields.Value("easeType", easeType);
    fields.Value("loopType", loopType);
    fields.Value("updateType", updateType);
    fields.Value("ignoreTimeScale", ignoreTimeScale);
    fields.Value("isLocal", isLocal);
    fields.Value("loopCount", loopCount);
    fields.Value("startEvent", _templateStartEvent);
    fields.Value("endEvent", _templateEndEvent);
}

void TweenAnimaton::OnCreate() {
    SetData();
}

void TweenAnimaton::OnEnable() {
    if (isAutoAnimation) PlayAnimation();
}

void TweenAnimaton::OnDisable() {
    if (isDisableRewind) {
        CancelTimedCalls();
        _animationTweener.Rewind();
    }
    // Reset is called whatever `isDisableRewind` says, so an override has to check the flag itself
    // before it writes the start value.
    Reset();
}

void TweenAnimaton::OnDestroy() {
    RemoveAllStartEventCallback();
    RemoveAllEndEventCallback();
}

void TweenAnimaton::StopAnimation() {
    // A start still waiting in AfterDelay must go too, or it would play after the stop.
    CancelTimedCalls();
    _animationTweener.Kill();
}

void TweenAnimaton::OnHandle_Start() {
    SendTemplateEvent(_templateStartEvent);
    startEvent.Raise();
}

void TweenAnimaton::OnHandle_Complate() {
    SendTemplateEvent(_templateEndEvent);
    endEvent.Raise();
}

void TweenAnimaton::SendTemplateEvent(std::string_view text) const {
    // "KeyEventPlayParticles 1" becomes that operation with the argument "1". A single word gets
    // an empty argument, words after the second are ignored, and an empty text sends nothing.
    const auto words = Words(text);
    if (words.empty()) return;
    SendAnimationEvent(Object(), {0, std::string(words[0]), std::string(words.size() > 1 ? words[1] : "")});
}

int TweenAnimaton::AddStartEventCallback(const Tracked* owner, std::function<void()> action, bool isClear) {
    if (isClear) startEvent.Clear();
    return startEvent.Add(owner, std::move(action));
}

int TweenAnimaton::AddEndEventCallback(const Tracked* owner, std::function<void()> action, bool isClear) {
    if (isClear) endEvent.Clear();
    return endEvent.Add(owner, std::move(action));
}

// `delay` is not applied here: a caller uses AfterDelay before it builds the tween, or After on
// the result.
Tween TweenAnimaton::Adopt(const Tween& tween) {
    return _animationTweener = tween.With(easeType)
                                   .Loop(loopCount, loopType)
                                   .UpdateOn(updateType, ignoreTimeScale)
                                   .OnStart(Guarded(this, [this] { OnHandle_Start(); }))
                                   .OnComplete(Guarded(this, [this] { OnHandle_Complate(); }));
}

void TweenAnimaton::AfterDelay(std::function<void()> play) {
    if (delay > 0) {
        CallAfter("_PlayAnimation", delay, std::move(play));
    } else {
        // Without a delay the tween exists when this returns; with one, `_animationTweener` holds
        // the previous tween until the call comes.
        play();
    }
}

}  // namespace mivo
