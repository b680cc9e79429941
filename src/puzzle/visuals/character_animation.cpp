/*
 * Chooses the character's next animation each time a state ends. PlayAnimation starts a request or
 * holds it back during a shot, and _OnStateTransition_Animation takes up the held one. `Count`
 * stands for no animation.
 */
#include "puzzle/visuals/character_animation.h"

#include "base/random.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {

using enum E_CharacterAnimation_Type;

MIVO_COMPONENT(InGameCharacterAnimation);

void InGameCharacterAnimation::OnEnable() {
    IsHurryUp = false;
    // Cleared first, so a shot left from before cannot hold back the idle.
    _curType = _nextAnimationType = Count;
    PlayIdleAnimation(true);
}

// Shot1 gives way to Shot2 alone, and Shot2 to Shot3 alone.
bool InGameCharacterAnimation::_IsSetNextAnimationState(E_CharacterAnimation_Type type) const {
    return (_curType == Shot1 && type != Shot2) || (_curType == Shot2 && type != Shot3);
}

void InGameCharacterAnimation::PlayAnimation(E_CharacterAnimation_Type type, bool notSetNextAni) {
    if (notSetNextAni && _IsSetNextAnimationState(type)) {
        // One request can wait; a later one replaces it.
        _nextAnimationType = type;
        return;
    }
    if (InGameManager* manager = InGameManager::Current()) manager->SetAnimationHand(type);
    _nextAnimationType = Count;
    _curType = type;
    _PlayAnimation(EnumName(type));
}

void InGameCharacterAnimation::PlayIdleAnimation(bool notSetNextAni) {
    if (IsHurryUp) return PlayAnimation(Sad1, notSetNextAni);
    _maxCurAnimationCount = CosmeticRandom().Range(5, MAX_PLAY_COUNT + 1);
    _curPlayAnimationCount = 1;
    PlayAnimation(Idle1, notSetNextAni);
}

void InGameCharacterAnimation::_PlayRandomAnimation() {
    static constexpr E_CharacterAnimation_Type Variations[] = {Idle2, Idle3, Idle4, Idle5};
    // Equal counts make the variation play once before idle returns.
    _maxCurAnimationCount = _curPlayAnimationCount = 1;
    PlayAnimation(CosmeticRandom().Pick(Variations), true);
}

void InGameCharacterAnimation::_OnStateTransition_Animation(const AnimatorState&) {
    // A request that had to wait counts as the state that has just ended.
    if (_nextAnimationType != Count) _curType = std::exchange(_nextAnimationType, Count);
    switch (_curType) {
        case Sad1: return PlayAnimation(Sad1, true);
        case Shot1:
        // Passes false because Shot2 would otherwise be held back by itself; it repeats until
        // another request comes.
        case Shot2: return PlayAnimation(Shot2, false);
        case Happy1:
        case Shot3:
        case Count: return PlayIdleAnimation(true);
        default: break;
    }
    // The first play is already counted, so a maximum of 5 gives five plays.
    if (_curPlayAnimationCount++ < _maxCurAnimationCount) return PlayAnimation(_curType, true);
    _curType == Idle1 ? _PlayRandomAnimation() : PlayIdleAnimation(true);
}

}  // namespace mivo
