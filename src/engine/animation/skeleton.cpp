/*
 * Poses a tree of bones from clips on numbered tracks and draws the bones' sprites. Each late
 * frame moves the tracks on, rebuilds the pose from the rest pose, lays the tracks over it and
 * blends that with the pose kept from the last change of clip. Drawing only reads the finished
 * pose. Bones and poses share one index, and a parent must stand before its children in the file.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/animation/appearance.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace mivo {
namespace {

// A weight of 0 gives `from`, 1 leaves `pose` as it is. Rotation takes the shorter way: from 350
// to 10 at 0.25 the difference is -20, so the result is 10 - 15 = -5, the same as 355. Sprite,
// order and activity are not blended and change at once.
void BlendFrom(const BonePose& from, BonePose& pose, float weight) {
    pose.position = Lerp(from.position, pose.position, weight);
    pose.rotation += std::remainder(from.rotation - pose.rotation, 360.f) * (1 - weight);
    pose.scale = Lerp(from.scale, pose.scale, weight);
    pose.color = glm::mix(from.color, pose.color, weight);
}

struct PlacedBone {
    size_t index;
    Affine toWorld;
    /// With its ancestors' alpha and activity taken in.
    BonePose pose;
};

// One pass is enough, since a parent is looked up among the bones already placed. Alpha multiplies
// down the tree, 0.5 under 0.5 giving 0.25, while the other colour channels are not inherited.
std::vector<PlacedBone> Place(std::span<const Bone> bones, std::span<const BonePose> poses, const Affine& root) {
    std::vector<PlacedBone> placed;
    placed.reserve(poses.size());
    for (size_t index = 0; index < poses.size(); ++index) {
        BonePose pose = poses[index];
        const PlacedBone* parent = bones[index].parent ? &placed[*bones[index].parent] : nullptr;
        if (parent) {
            pose.color.a *= parent->pose.color.a;
            pose.active &= parent->pose.active;
        }
        const Affine local = Affine::Of(pose.position, pose.rotation, pose.scale);
        placed.push_back({index, (parent ? parent->toWorld : root) * local, std::move(pose)});
    }
    return placed;
}

}  // namespace

MIVO_COMPONENT(Skeleton);

void Skeleton::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("file", file);
    fields.Value("clip", defaultClip);
    fields.Value("timeScale", timeScale);
    fields.Value("color", color);
    fields.Value("gray", gray);
}

void Skeleton::OnEnable() {
    if (!file || !file->IsSkeleton()) return;
    const auto& clips = file->Set().clips;
    if (_tracks.empty() && !clips.empty()) {
        // The clip's own loop flag is known only once Play has found the clip, so it is filled in
        // afterwards.
        const auto track = Play(defaultClip.empty() ? clips.front().name : defaultClip, false);
        if (track) track->loop = track->clip->loop;
    }
    Pose();
}

void Skeleton::OnDisable() {
    // With no tracks left, the next OnEnable starts the default clip afresh instead of resuming.
    _tracks.clear();
    Reset();
}

std::shared_ptr<SkeletonTrack> Skeleton::Play(std::string_view clip, bool loop, int track) {
    const Clip* found = file && file->IsSkeleton() ? file->Set().Find(clip) : nullptr;
    if (!found) {
        LogWarning("The skeleton of {} has no clip '{}'", Object().Path(), clip);
        return nullptr;
    }
    // Before any time has passed since a Reset, _mixFrom stays empty and the clip shows without a
    // blend. A change in the middle of a blend sets out from the mixed pose, so nothing jumps.
    if (_hasMoved) _mixFrom = _pose;
    _mixed = 0;
    return _tracks[track] = _mixTo = std::make_shared<SkeletonTrack>(SkeletonTrack{found, loop, 1, file->Set().mix});
}

std::shared_ptr<SkeletonTrack> Skeleton::Playing(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second;
}

void Skeleton::Reset() {
    for (auto& [number, track] : _tracks) track->played = 0;
    _mixFrom.clear();
    _hasMoved = false;
}

void Skeleton::OnLateFrame() {
    Advance(Time::Delta() * timeScale);
}

void Skeleton::Advance(float seconds) {
    std::vector<AnimationEvent> events;
    for (auto& [number, track] : _tracks) {
        const float before = track->played;
        track->played += seconds * track->timeScale * track->clip->speed;
        std::ranges::move(track->clip->EventsBetween(before, track->played, track->loop), std::back_inserter(events));
    }
    _mixed += seconds;
    _hasMoved |= seconds > 0;
    Pose();

    // Sent after the loop and the pose, because a handler may call Play, which changes _tracks,
    // and should find the bones where this step put them.
    for (const AnimationEvent& event : events) SendAnimationEvent(Object(), event);
    // Looked up after the events, so a clip that a handler has just started counts. Only track 0
    // goes on to a next clip.
    const auto base = Playing();
    if (!base || base->loop || base->played < base->Length() || base->clip->next.empty()) return;
    Play(base->clip->next, file->Set().Find(base->clip->next)->loop);
}

void Skeleton::Pose() {
    if (!file) return;
    const auto& bones = file->Set().bones;
    _pose.resize(bones.size());
    // Starting from rest each time returns a bone to rest once no track moves it. The map runs in
    // ascending order, so higher tracks are applied last.
    std::ranges::transform(bones, _pose.begin(), &Bone::rest);
    for (const auto& [number, playing] : _tracks) {
        for (const Track& track : playing->clip->tracks) {
            ApplyTrack(track, playing->ClipTime(), bones[track.bone].rest, _pose[track.bone]);
        }
    }
    // A mix of 0 seconds is over at once and returns here, before it could be divided by.
    if (_mixFrom.size() != _pose.size() || !_mixTo || _mixed >= _mixTo->mixSeconds) return;
    const float weight = Eased(Ease::InOutSine, _mixed / _mixTo->mixSeconds);
    for (size_t bone = 0; bone < _pose.size(); ++bone) BlendFrom(_mixFrom[bone], _pose[bone], weight);
}

const BonePose* Skeleton::PoseOf(std::string_view bone) const {
    for (size_t index = 0; index < _pose.size(); ++index) {
        if (file->Set().bones[index].name == bone) return &_pose[index];
    }
    return nullptr;
}

void Skeleton::Draw(DrawList& list) {
    if (!file) return;
    const auto& bones = file->Set().bones;
    auto placed = Place(bones, _pose, GetTransform().ToWorld());
    // Sorted only after placing, which needs the file's order; bones of equal order keep that
    // order.
    std::ranges::stable_sort(placed, {}, [](const PlacedBone& bone) { return bone.pose.order; });
    for (const PlacedBone& bone : placed) {
        list.SetLocalToWorld(bone.toWorld);
        DrawBone(list, bones[bone.index], bone.pose);
    }
}

void Skeleton::DrawBone(DrawList& list, const Bone& bone, const BonePose& pose) const {
    if (!pose.active || pose.color.a <= 0) return;
    const auto sprite = file->FindSprite(pose.sprite);
    if (!sprite) return;
    const Vec2 size = bone.size.value_or(sprite->Size());
    // A size of 100 by 40 with a pivot of (0.5, 0) and no offset puts the corner at (-50, 0).
    const Vec2 corner = bone.offset - size * bone.pivot;
    const Paint paint{ToColor(pose.color) * color, bone.additive ? Blend::Additive : Blend::Normal, gray};
    list.Sliced(*sprite, {corner, corner + size}, paint);
}

}  // namespace mivo
