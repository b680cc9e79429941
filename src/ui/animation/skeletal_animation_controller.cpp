/*
 * Passes play requests to an animator and routes the two state events to virtual methods that
 * subclasses can override.
 */
#include "ui/animation/skeletal_animation_controller.h"

namespace mivo {

MIVO_COMPONENT(SkeletalAnimationController);

void SkeletalAnimationController::Describe(Fields& fields) {
    fields.Link("animator", _animator);
}

void SkeletalAnimationController::OnCreate() {
    if (!_animator) _animator = GetComponent<Animator>();
    OnStateEnter_Callback.Add(this, [this](const AnimatorState& state) { _OnStateEnter_Animation(state); });
    OnStateTransition_Callback.Add(this, [this](const AnimatorState& state) { _OnStateTransition_Animation(state); });
}

// A request made while the object is inactive or has no animator is dropped, not kept for later.
void SkeletalAnimationController::_PlayAnimation(std::string_view name) {
    if (IsActive() && _animator) _animator->Play(name);
}

}  // namespace mivo
