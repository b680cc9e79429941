// Pops its object open, in real time, whenever it is shown.
#pragma once

#include "core/components/mono_base.h"

namespace mivo {

class CanvasGroup;

class ActionOpenAnimation : public MonoBase {
public:
    void Describe(Fields& fields) override;
    void ReplayAnimation();
    bool isAnimationDone() const { return _currentAnimationValue == 1; }

protected:
    void OnCreate() override;
    void OnEnable() override { ReplayAnimation(); }
    void OnFirstFrame() override;

private:
    Routine _PlayAnimation();
    void ShowAlpha();

    /// Progress per second.
    float _animationSpeed = 3;
    float _currentAnimationValue = 0;
    bool _isAnimationScaleX = true;
    bool _isAnimationScaleY = true;
    bool _isAlphaAnimation = true;
    Vec2 _defaultScale{1};
    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _playing;
};

}  // namespace mivo
