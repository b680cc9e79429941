/*
 * Builds ready-made tweens for transforms and for the tint of components. Most pair a getter with
 * a setter and leave the run to Property; punches start their own tween, which swings about the
 * value found when it begins. Targets are held by address, and each is also given as its tween's
 * owner, which ends the tween when the target goes.
 */
#include "engine/animation/tweens.h"

#include <cmath>
#include <numbers>

#include "engine/animation/appearance.h"

namespace mivo::Tweens {
namespace {

template <class T>
using Getter = T (Transform::*)() const;
template <class T>
using Setter = void (Transform::*)(T);

template <class T>
Tween Part(Transform& transform, Getter<T> get, Setter<T> set, T goal, float seconds) {
    return Property<T>(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), goal, seconds);
}

/// Half waves that take turns either way, each smaller than the last.
float Swing(float progress, float swings, float elasticity) {
    // Ends exactly at rest, free of the rounding in the sine.
    if (progress >= 1) return 0;
    const float wave = std::sin(progress * swings * std::numbers::pi_v<float>);
    // With 4 swings, progress 0.375 is 1.5 half waves in: the sine is -1, the fade 1 - 1/4 = 0.75,
    // and an elasticity of 0.5 gives -0.375. Elasticity scales only the swings to the far side.
    return wave * (1 - std::floor(progress * swings) / swings) * (wave < 0 ? Clamp01(elasticity) : 1);
}

Tween Punch(Transform& transform, Getter<Vec2> get, Setter<Vec2> set, Vec2 punch, float seconds, int vibrato,
            float elasticity) {
    // A vibrato of 10 over 0.5 seconds gives 4 swings. The minimum of 1 keeps Swing from dividing
    // by 0.
    const float swings = std::max(1.f, std::floor(static_cast<float>(vibrato) * seconds) - 1);
    // The flag for relative goals is ignored, since a punch is already an offset from rest.
    const auto begin = [=, target = &transform](bool) -> Tween::Show {
        const Vec2 rest = (target->*get)();
        return [=](float progress) { (target->*set)(rest + punch * Swing(progress, swings, elasticity)); };
    };
    // Linear, because the default ease would crowd the swings unevenly in time.
    return Tween::Start(transform, seconds, begin).With(Ease::Linear);
}

}  // namespace

Tween Move(Transform& transform, Vec2 goal, float seconds) {
    return Part<Vec2>(transform, &Transform::Position, &Transform::SetPosition, goal, seconds);
}

Tween MoveLocal(Transform& transform, Vec2 goal, float seconds) {
    return Part<Vec2>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, goal, seconds);
}

Tween MoveAnchored(Transform& transform, Vec2 goal, float seconds) {
    return Part<Vec2>(transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, goal, seconds);
}

Tween Scale(Transform& transform, Vec2 goal, float seconds) {
    return Part<Vec2>(transform, &Transform::Scale, &Transform::SetScale, goal, seconds);
}

Tween Resize(Transform& transform, Vec2 sizeDelta, float seconds) {
    return Part<Vec2>(transform, &Transform::SizeDelta, &Transform::SetSizeDelta, sizeDelta, seconds);
}

Tween Rotate(Transform& transform, float degrees, float seconds) {
    return Part<float>(transform, &Transform::Rotation, &Transform::SetRotation, degrees, seconds);
}

Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, &Transform::Scale, &Transform::SetScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Transform& transform, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, punch, seconds, vibrato,
                 elasticity);
}

Tween Fade(Component& shown, float alpha, float seconds) {
    const auto get = [&shown] { return TintOf(shown).a; };
    // Reads the tint afresh at each step, so a colour set meanwhile is kept and only alpha is
    // replaced.
    const auto set = [&shown](float value) { SetTint(shown, TintOf(shown).WithAlpha(value)); };
    return Property<float>(shown, get, set, alpha, seconds);
}

Tween Tint(Component& shown, Color color, float seconds) {
    const auto get = [&shown] { return TintOf(shown); };
    // Writes the whole colour, alpha included, so it competes with a Fade on the same component.
    const auto set = [&shown](Color value) { SetTint(shown, value); };
    return Property<Color>(shown, get, set, color, seconds);
}

float ShortestTurn(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference of -340 becomes 20; from 10 to 350 it becomes -20. The result
    // lies within -180 to 180.
    return std::remainder(toDegrees - fromDegrees, 360.f);
}

}  // namespace mivo::Tweens
