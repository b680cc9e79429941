#include "ui/animation/skeletal_animation_state_machine.h"

#include "engine/animation/skeleton.h"
#include "ui/animation/skeletal_animation_controller.h"

namespace mivo {

[[maybe_unused]] static const bool IsRegistered = RegisterStateBehaviour(
    SkeletonBehaviourKind,
    []() -> std::shared_ptr<StateBehaviour> { return std::make_shared<SkeletalAnimationStateMachine>(); });

void SkeletalAnimationStateMachine::Describe(Fields& fields) {
    fields.Value("animationName", animationName);
    fields.Value("layer", layer);
    fields.Value("timeScale", timeScale);
    fields.Value("isLoop", isLoop);
    fields.Value("exitTime", exitTime);
}

void SkeletalAnimationStateMachine::OnStateEnter(Animator& animator, const AnimatorState& state) {
    if (!_skeletonAnimation) {
        _skeletonAnimation = animator.Object().GetComponentInChildren<Skeleton>(true);
        _controller = animator.GetComponent<SkeletalAnimationController>();
    }
    PlayAnimationBySkeletal(false);
    _normalizedTime = 0;
    _isTransition = false;
    if (_controller) _controller->OnStateEnter_Callback.Raise(state);
}

void SkeletalAnimationStateMachine::PlayAnimationBySkeletal(bool /*isInit*/) {
    if (!_skeletonAnimation) return;
    _trackEntry = _skeletonAnimation->Play(animationName, isLoop, layer);
    if (!_trackEntry) return;
    if (!_controller) _trackEntry->mixSeconds = 0;
    _trackEntry->timeScale = timeScale;
    _skeletonAnimation->Advance(0);
}

void SkeletalAnimationStateMachine::OnStateFrame(Animator&, const AnimatorState& state) {
    if (!_trackEntry || !_controller) return;
    const float before = std::exchange(_normalizedTime, _trackEntry->ClipTime() / _trackEntry->Length());
    // One long frame can carry a loop over its exit time and round to its start.
    const bool wrapped = _normalizedTime < before;
    const bool passed = exitTime <= _normalizedTime;
    const bool reported = std::exchange(_isTransition, passed);
    if ((passed || wrapped) && !reported) _controller->OnStateTransition_Callback.Raise(state);
}

}  // namespace mivo
