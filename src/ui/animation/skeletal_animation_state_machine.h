// The state behaviour "skeleton": plays a skeleton's clip, and reports to the controller on the animator's object.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/ref.h"

namespace mivo {

class SkeletalAnimationController;
class Skeleton;
struct SkeletonTrack;

class SkeletalAnimationStateMachine : public StateBehaviour {
public:
    std::string animationName;
    int layer = 0;
    float timeScale = 1;
    bool isLoop = false;
    /// The fraction of the clip at which the controller hears of the coming end.
    float exitTime = 0.95f;

    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateFrame(Animator& animator, const AnimatorState& state) override;

    /// Clips blend only where there is a controller.
    void PlayAnimationBySkeletal(bool isInit);

private:
    float _normalizedTime = 0;
    bool _isTransition = false;
    Ref<Skeleton> _skeletonAnimation;
    std::shared_ptr<SkeletonTrack> _trackEntry;
    Ref<SkeletalAnimationController> _controller;
};

}  // namespace mivo
