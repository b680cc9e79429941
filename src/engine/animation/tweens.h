// The ways to start a tween. Each is owned by its first argument, and runs on while that is merely inactive.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mivo::Tweens {

/// Any float, Vec2 or Color: from what `get` gives when the tween begins, to `goal`.
template <class T>
Tween Property(const Tracked& owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T goal, float seconds) {
    return Tween::Start(owner, seconds, [=](bool relative) -> Tween::Show {
        const T from = get();
        T to = goal;
        if constexpr (requires { from + goal; }) to = relative ? from + goal : goal;
        return [=](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
    });
}

template <class T>
Tween Value(const Tracked& owner, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
    return Property<T>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// In the world.
Tween Move(Transform& transform, Vec2 goal, float seconds);
Tween MoveLocal(Transform& transform, Vec2 goal, float seconds);
Tween MoveAnchored(Transform& transform, Vec2 goal, float seconds);
Tween Scale(Transform& transform, Vec2 goal, float seconds);
Tween Resize(Transform& transform, Vec2 sizeDelta, float seconds);
/// Through all the degrees between; see ShortestTurn.
Tween Rotate(Transform& transform, float degrees, float seconds);

/// Swings out by `punch` and settles where it began, with about `vibrato` swings a second. `elasticity`, from 0 to 1,
/// is how far it swings the other way.
Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// For whatever appearance.h can tint: an image, a text, a sprite renderer, a skeleton, a canvas group.
Tween Fade(Component& shown, float alpha, float seconds);
Tween Tint(Component& shown, Color color, float seconds);

/// The turn, within 180 degrees either way, that leads from one angle to the other.
float ShortestTurn(float fromDegrees, float toDegrees);

}  // namespace mivo::Tweens
