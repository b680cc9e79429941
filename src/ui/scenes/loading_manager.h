// The loading cover: it fades in over everything, can run an action once it is opaque, and fades out again.
#pragma once

#include "core/components/singleton_mono.h"
#include "core/util/callback.h"

namespace mivo {

class Animator;
class Image;
class TweenCanvasGroupFade;
class UIButton;

class LoadingManager : public SingletonMono<LoadingManager> {
public:
    using LoadingStartFunc = Callback;

    void Describe(Fields& fields) override;

    void StartLoading(LoadingStartFunc func, float duration, float delay, bool isAutoEndLoading);
    /// False when no cover is up. During the fade-in, the fade-out waits for its end.
    bool EndLoading();
    /// The same, in a second.
    void DelayEndLoading();
    /// From the start of the fade-in to the end of the fade-out.
    bool IsLoading() const { return _state != State::Hidden; }

    /// Runs once, when the cover has faded out.
    LoadingStartFunc EndLoadingFunc;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    enum class State { Hidden, FadingIn, Up, FadingOut };

    void Fade(float from, float to, float delay, Callback ended);
    void FadeOut();
    void Complete();
    void ShowCover(bool shown);

    Ref<Animator> _ani;
    Ref<TweenCanvasGroupFade> _twFade;
    Ref<Image> _imgCover;
    Ref<UIButton> _btn;
    State _state = State::Hidden;
    bool _endsAfterFadeIn = false;
    float _duration = 1;
};

}  // namespace mivo
