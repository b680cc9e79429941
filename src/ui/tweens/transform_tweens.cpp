/*
 * Moves, turns or scales an object by the difference between where it stands and where it should
 * be. Each component supplies Read and Write for its property, and ChangeBy makes a relative tween
 * from them that Adopt sets up and keeps. Read and Write must use the same space, or the
 * difference would be added to the wrong value.
 */
#include "ui/tweens/transform_tweens.h"

#include "engine/animation/tweens.h"

namespace mivo {

MIVO_COMPONENT(TweenPosition);
MIVO_COMPONENT(TweenRotation);
MIVO_COMPONENT(TweenScale);
MIVO_COMPONENT(TweenUIPosition);

template <class Value>
Tween TransformTween<Value>::ChangeBy(Value change) {
    const auto read = [this] { return Read(GetTransform()); };
    const auto write = [this](Value value) { Write(value); };
    return Adopt(Tweens::Property<Value>(*this, read, write, change, duration).Relative());
}

void TweenPosition::PlayAnimation() {
    // The way is measured once the delay is over, so a move made meanwhile is allowed for.
    // TweenScale measures first and delays the tween, so there such a change shifts the end.
    AfterDelay([this] { ChangeBy(WayToGoal()); });
}

Vec2 TweenPosition::Read(const Transform& transform) const {
    return isLocal ? transform.LocalPosition() : transform.Position();
}

void TweenPosition::Write(Vec2 position) {
    if (isLocal) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void TweenRotation::PlayAnimation() {
    ChangeBy(Tweens::ShortestTurn(Read(GetTransform()), Goal()));
}

float TweenRotation::Read(const Transform& transform) const {
    // Outside local mode the rotations of all parents are added up: 30 under a parent at 45 reads
    // as 75, and Write(75) sets 30 again.
    return transform.Rotation() + (isLocal || !transform.Parent() ? 0 : Read(*transform.Parent()));
}

void TweenRotation::Write(float degrees) {
    Transform& transform = GetTransform();
    transform.SetRotation(degrees - (isLocal || !transform.Parent() ? 0 : Read(*transform.Parent())));
}

void TweenScale::OnEnable() {
    // This comes before the base call, which may start the tween and measure its way from the
    // current scale.
    if (isAutoAnimation) Reset();
    TransformTween::OnEnable();
}

void TweenScale::PlayAnimation() {
    ChangeBy(WayToGoal()).After(delay);
}

void TweenUIPosition::OnCreate() {
    TransformTween::OnCreate();
    Write(_startValue);
}

void TweenUIPosition::PlayAnimation() {
    ChangeBy(WayToGoal()).After(delay);
}

void TweenUIPosition::PlayAnimation(Vec2 start, Vec2 end, bool Immediatly) {
    Write(Immediatly ? end : start);
    if (!Immediatly) ChangeBy(end - start).After(delay);
}

}  // namespace mivo
