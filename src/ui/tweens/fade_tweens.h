// The tween components that fade a canvas group, or the sprite renderers of a branch.
#pragma once

#include "ui/tweens/tween_animaton.h"

namespace mivo {

class CanvasGroup;
class SpriteRenderer;

/// Always runs from `_startValue` to `_targetValue`, whatever the alpha was; PingPong then returns.
class FadeTween : public TweenAnimaton {
public:
    MIVO_MEMBER_ENUM(FadeType, Normal, PingPong);

    FadeType fadeType = FadeType::Normal;
    float _startValue = 1;
    float _targetValue = 0;

    void Describe(Fields& fields) override;

protected:
    virtual void _SetAlpha(float alpha) = 0;
    Tween Fade(float start, float end, float seconds);
};

/// A ping-pong takes half of `duration` each way.
class TweenCanvasGroupFade : public FadeTween {
public:
    /// The pause before the way back.
    float _inOutDelayTime = 0;

    void Describe(Fields& fields) override;
    void PlayAnimation() override;
    void SetData() override;
    void Reset() override;

    Tween PlayFadeInAndOut(float start, float end, bool half);
    void PlayFadeInOutFinish();

protected:
    void OnCreate() override;

private:
    void _SetAlpha(float alpha) override;
    void _PlayAnimation();

    Ref<CanvasGroup> _target;
};

/// Being shown does not start it; being shown and SetData find its renderers anew. A ping-pong takes `duration` each
/// way and is repeated `loopCount` times; a repeat takes the place of the end callbacks.
class TweenSpriteRendererFade : public FadeTween {
public:
    /// The pause before the way back.
    float _inOutHoldingTime = 0;

    void Describe(Fields& fields) override;
    void PlayAnimation() override;
    void SetData() override;
    void Reset() override;
    float CurValue() const { return _curValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The shown sprite renderers of the object and below it.
    void FindRenderers();
    void _SetAlpha(float alpha) override;
    Tween _PlayFadeInAndOut(float start, float end);
    void _PlayFadeInOutFinish();
    Routine _Co_PlayAnimation();
    Routine _Co_PingPongPlayAnimation();

    std::vector<Ref<SpriteRenderer>> _listSpriteRenderer;
    float _curValue = 0;
    int _loopValue = 0;
    int _repeatCallback = 0;
    RoutineHandle _coPlayAnimation, _coPingPongPlayAnimation;
};

}  // namespace mivo
