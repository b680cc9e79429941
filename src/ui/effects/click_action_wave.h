// The feedback of a button: a slight shrink while it is pressed, and a wobble that dies away when it is clicked.
#pragma once

#include "core/components/mono_base.h"
#include "engine/scene/event.h"
#include "engine/widgets/pointer.h"

namespace mivo {

class UIButton;

/// In templates a field goes by its name without the underscore.
class ClickAction_Wave : public MonoBase, public PressHandler {
public:
    /// It wobbles on its own clicks, not on a button's.
    bool _isClickEventSelf = false;
    bool _isEnableClickScale = false;
    bool _isDeactiveAfterAction = false;
    /// What is scaled; its own object unless set.
    Ref<SceneObject> _targetObject;
    float _duration = 0.2f;
    /// The swing is this times the seconds that are left.
    float _updatePower = 0.3f;
    float _updateSpeed = 0.1f;
    /// The least time between two steps of the swing.
    float _updateDelay = 0;
    /// Width and height swing out of step.
    bool _isZigZag = false;
    bool _isAutoPlayOnEnable = false;
    float _startDelay = 0;
    Event<> _onClick;

    void Describe(Fields& fields) override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override { _onClick.Raise(); }

    /// Starts a wobble afresh; with `isCheckPlaying`, only when none is running.
    void PlayAction(bool isCheckPlaying);
    void SetTargetScale(Vec2 scale);
    Vec2 originalscale() const { return _originalScale; }
    void originalscale(Vec2 scale) { _originalScale = scale; }
    bool isAnimationEnded() const { return _currentDuration == 0; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ShrinksWhenPressed() const;
    Routine _UpdateFrame();
    void Swing(float seconds);

    Ref<UIButton> _targetButton;
    Vec2 _originalScale{1};
    float _currentDuration = 0;
    float _currentAngle = 0;
    float _updateDelayElapsedTime = 0;
    float _startDelayElapsedTime = 0;
    bool _isPlayAnimationDone = true;
    bool _isShrunk = false;
    RoutineHandle _wobble;
};

}  // namespace mivo
