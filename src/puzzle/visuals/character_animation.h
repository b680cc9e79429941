// The character who watches the board: he idles, frets when time is short, cheers, and works the slingshot.
#pragma once

#include "ui/animation/skeletal_animation_controller.h"
#include "ui/util/ui_util.h"

namespace mivo {

class InGameCharacterAnimation : public SkeletalAnimationController {
public:
    static constexpr int MAX_PLAY_COUNT = 10;

    /// With `notSetNextAni`, a drawn slingshot gives way only to the next part of the shot; any other request waits.
    void PlayAnimation(E_CharacterAnimation_Type type, bool notSetNextAni);
    void PlayIdleAnimation(bool notSetNextAni);

    /// His idle is the sad one.
    bool IsHurryUp = false;

protected:
    void OnEnable() override;
    void _OnStateTransition_Animation(const AnimatorState&) override;

private:
    void _PlayRandomAnimation();
    bool _IsSetNextAnimationState(E_CharacterAnimation_Type type) const;

    E_CharacterAnimation_Type _curType = E_CharacterAnimation_Type::Count;
    int _maxCurAnimationCount = 0;
    int _curPlayAnimationCount = 0;
    E_CharacterAnimation_Type _nextAnimationType = E_CharacterAnimation_Type::Count;
};

}  // namespace mivo
