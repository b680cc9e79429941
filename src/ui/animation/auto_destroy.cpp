/*
 * Ends the life of an object after a set time, after its skeleton's clip, or at an animation
 * event. The two timed kinds start their routine on each enabling, so a reused object is timed
 * anew.
 */
#include "ui/animation/auto_destroy.h"

#include "engine/animation/skeleton.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(GameObjectAutoDestroy);
MIVO_COMPONENT(SkeletalAnimationAutoDestroy);
MIVO_COMPONENT(SpriteAnimationAutoDestroy);

void GameObjectAutoDestroy::Describe(Fields& fields) {
    fields.Value("deleteTime", _deleteTime);
}

Routine GameObjectAutoDestroy::_Co_Delete() {
    co_await Seconds(_deleteTime);
    UIUtil::DestroyGameObject(&Object());
}

void SkeletalAnimationAutoDestroy::Describe(Fields& fields) {
    fields.Link("anim", _anim);
}

Routine SkeletalAnimationAutoDestroy::_Co_Delete() {
    // Whoever takes an effect from its pool may still choose its clip in this frame.
    const double shownAt = Time::Now();
    co_await NextFrame();
    if (!_anim) _anim = Object().GetComponentInChildren<Skeleton>();
    const auto track = _anim ? _anim->Playing() : nullptr;
    // The frame already waited counts: a clip of 2 seconds after a frame of 0.02 leaves 1.98. With
    // no clip playing, the object goes at once.
    if (track) co_await Seconds(track->Length() - (Time::Now() - shownAt));
    UIUtil::DestroyGameObject(&Object());
}

void SpriteAnimationAutoDestroy::OnCreate() {
    AddEndEvent(
        this, [this](const AnimationEvent&) { UIUtil::DestroyGameObject(&Object()); }, true);
}

}  // namespace mivo
