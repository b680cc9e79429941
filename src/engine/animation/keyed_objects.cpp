/*
 * Applies a clip's tracks to scene objects and can undo them. Show binds each track's path to an
 * object, computes a pose from the resting one and writes the track's single property; Release
 * writes the resting value of that property instead. Both share _targets, which keeps the pose
 * from the first binding, so a later clip that finds the object already moved doesn't change what
 * rest means.
 */
#include "engine/animation/keyed_objects.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/appearance.h"

namespace mivo {
namespace {

BonePose PresentPose(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    BonePose pose{transform.AnchoredPosition(), transform.Rotation(), transform.Scale()};
    pose.active = object.IsActiveSelf();
    if (Component* tinted = FindTinted(object)) {
        const Color tint = TintOf(*tinted);
        pose.color = {tint.r, tint.g, tint.b, 1};
    }
    // The alpha is read apart from the tint because FindFaded and FindTinted may choose different
    // components.
    if (Component* faded = FindFaded(object)) pose.color.a = TintOf(*faded).a;
    return pose;
}

void WriteAlpha(Component* faded, float alpha) {
    if (faded) SetTint(*faded, TintOf(*faded).WithAlpha(alpha));
}

// Keeps the present alpha, so a color track doesn't undo an alpha track on the same component.
void WriteTint(Component* tinted, Color tint) {
    if (tinted) SetTint(*tinted, tint.WithAlpha(TintOf(*tinted).a));
}

}  // namespace

void KeyedObjects::Show(SceneObject& root, const AnimationFile& file, const Clip& clip, float time) {
    for (const Track& track : clip.tracks) {
        const Target& target = Bind(root, track.target);
        // Starting from rest each time keeps one frame's result out of the next.
        BonePose pose = target.rest;
        ApplyTrack(track, time, target.rest, pose);
        Write(target, track.property, pose, file.FindSprite(pose.sprite));
    }
}

void KeyedObjects::Release(const Clip& left, const Clip* entered) {
    for (const Track& track : left.tracks) {
        const auto isSame = [&](const Track& next) {
            return next.target == track.target && next.property == track.property;
        };
        const auto target = _targets.find(track.target);
        // A path that was never shown has no entry and nothing to restore. What the entered clip
        // also keys is left as it is, for the next Show to write over. The comparison includes the
        // property: if `left` keys pos and alpha of an object and `entered` only its pos, the
        // alpha returns to rest.
        if (target == _targets.end() || (entered && std::ranges::any_of(entered->tracks, isSame))) continue;
        Write(target->second, track.property, target->second.rest, target->second.restSprite);
    }
}

const KeyedObjects::Target& KeyedObjects::Bind(SceneObject& root, const std::string& path) {
    // The entry is made before the lookup, so a path that isn't found keeps an empty target and is
    // logged once rather than at every Show. References into a std::map stay valid as others are
    // added.
    const auto [entry, isNew] = _targets.try_emplace(path);
    if (!isNew) return entry->second;
    if (SceneObject* object = path == "." ? &root : root.Find(path)) {
        entry->second = {object, PresentPose(*object), SpriteOf(*object)};
    } else {
        LogError("The animator of {} keys '{}', which is not there", root.Path(), path);
    }
    return entry->second;
}

void KeyedObjects::Write(const Target& target, Keyed property, const BonePose& pose, AssetPtr<Sprite> sprite) {
    if (!target.object) return;
    SceneObject& object = *target.object;
    Transform& transform = object.GetTransform();
    switch (property) {
        case Keyed::pos: transform.SetAnchoredPosition(pose.position); break;
        // x and y each read the other axis from the transform, so separate tracks can drive both.
        case Keyed::x: transform.SetAnchoredPosition({pose.position.x, transform.AnchoredPosition().y}); break;
        case Keyed::y: transform.SetAnchoredPosition({transform.AnchoredPosition().x, pose.position.y}); break;
        case Keyed::rot: transform.SetRotation(pose.rotation); break;
        case Keyed::scale: transform.SetScale(pose.scale); break;
        case Keyed::alpha: WriteAlpha(FindFaded(object), pose.color.a); break;
        case Keyed::color: WriteTint(FindTinted(object), ToColor(pose.color)); break;
        case Keyed::sprite: SetSprite(object, std::move(sprite)); break;
        case Keyed::active: object.SetActive(pose.active); break;
        case Keyed::order: break;
    }
}

}  // namespace mivo
