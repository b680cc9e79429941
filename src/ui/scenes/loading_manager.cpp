/*
 * Runs the loading cover through four states, Hidden, FadingIn, Up and FadingOut, and back to
 * Hidden. StartLoading and FadeOut begin the two fades, and the callback at the end of each fade
 * moves the state on. Both share one tween, which Fade sets up anew each time.
 */
#include "ui/scenes/loading_manager.h"

#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "ui/sound/sound_manager.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(LoadingManager);

void LoadingManager::Describe(Fields& fields) {
    fields.Link("animator", _ani);
    fields.Link("fade", _twFade);
    fields.Link("cover", _imgCover);
    fields.Link("button", _btn);
}

void LoadingManager::OnCreate() {
    SingletonMono::OnCreate();
    if (IsDoomed()) return;
    if (_btn) _btn->onClick.Add(this, [this] { FadeOut(); });
    if (_imgCover) _imgCover->catchesTouches = false;
}

void LoadingManager::OnFirstFrame() {
    // A loading may have started before the first frame; Complete would then hide a cover that is
    // in use.
    if (IsLoading()) return;
    Complete();
    UIUtil::SetActive(_ani, false);
}

void LoadingManager::StartLoading(LoadingStartFunc func, float duration, float delay, bool isAutoEndLoading) {
    if (!_twFade) return;
    _duration = duration;
    _state = State::FadingIn;
    _endsAfterFadeIn = isAutoEndLoading;
    ShowCover(true);
    if (_imgCover) _imgCover->catchesTouches = true;
    UIUtil::SetActive(_ani, true);
    UIUtil::PlayAnimation(_ani, E_Animation_Type::Idle);
    SoundManager::Instance().StopBGMSound(true);
    // The state is Up before func runs, so an EndLoading call inside func starts the fade-out at
    // once. If the flag is set too, the second EndLoading finds the state FadingOut, and FadeOut
    // leaves it alone.
    Fade(0, 1, delay, [this, func = std::move(func)] {
        _state = State::Up;
        if (func) func();
        if (_endsAfterFadeIn) EndLoading();
    });
}

bool LoadingManager::EndLoading() {
    if (!_twFade || !IsLoading()) return false;
    // The assignment is also the return value: the request is only noted here, and the callback at
    // the end of the fade-in acts on it.
    if (_state == State::FadingIn) return _endsAfterFadeIn = true;
    UIUtil::SetActive(_ani, false);
    FadeOut();
    return true;
}

void LoadingManager::DelayEndLoading() {
    if (IsLoading()) CallAfter("end", 1, [this] { EndLoading(); });
}

void LoadingManager::FadeOut() {
    // The button calls this directly, so a press during either fade has no effect.
    if (_state != State::Up) return;
    _state = State::FadingOut;
    if (_imgCover) _imgCover->catchesTouches = false;
    Fade(1, 0, 0, [this] { Complete(); });
}

void LoadingManager::Fade(float from, float to, float delay, Callback ended) {
    _twFade->StopAnimation();
    _twFade->delay = delay;
    _twFade->duration = _duration;
    _twFade->_startValue = from;
    _twFade->_targetValue = to;
    // Set at once, so that the cover does not show its previous alpha while the delay runs.
    if (auto* group = _twFade->GetComponent<CanvasGroup>()) group->alpha = from;
    _twFade->AddEndEventCallback(this, std::move(ended), true);
    _twFade->PlayAnimation();
}

void LoadingManager::Complete() {
    ShowCover(false);
    _state = State::Hidden;
    // Emptied before it runs, and with the state already Hidden, so the function can start another
    // loading and set a new EndLoadingFunc without losing either.
    if (const LoadingStartFunc ended = std::exchange(EndLoadingFunc, nullptr)) ended();
}

void LoadingManager::ShowCover(bool shown) {
    UIUtil::SetActive(_twFade, shown);
    if (auto* group = _twFade ? _twFade->GetComponent<CanvasGroup>() : nullptr) {
        group->SetInteractable(shown);
        group->blocksTouches = shown;
    }
}

}  // namespace mivo
