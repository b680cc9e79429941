// Lets game code steer a skeleton through its animator, and hear when a state begins and when it nears its end.
#pragma once

#include "core/components/mono_base.h"
#include "engine/animation/animator.h"
#include "engine/scene/event.h"

namespace mivo {

class SkeletalAnimationController : public MonoBase {
public:
    Event<const AnimatorState&> OnStateEnter_Callback;
    /// Raised each time a state's animation passes its exit time.
    Event<const AnimatorState&> OnStateTransition_Callback;

    /// Links `animator`; without it, the one on this object.
    void Describe(Fields& fields) override;
    virtual void _PlayAnimation(std::string_view name);

protected:
    void OnCreate() override;
    virtual void _OnStateEnter_Animation(const AnimatorState&) {}
    virtual void _OnStateTransition_Animation(const AnimatorState&) {}

    Ref<Animator> _animator;
};

}  // namespace mivo
