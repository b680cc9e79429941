// What an animation file holds: clips of keyed tracks and, for a skeleton, its bones. See docs/animation.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace mivo {

/// Named as in the files.
MIVO_ENUM(Keyed, pos, x, y, rot, scale, alpha, color, sprite, active, order);

struct Track {
    std::string target;
    Keyed property = Keyed::pos;
    Curve curve;
    size_t bone = 0;  ///< The target's index, in a skeleton.
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

/// A `with` line: the kind of StateBehaviour that a state carries, and its settings.
struct BehaviourSettings {
    std::string kind;
    std::map<std::string, std::string, std::less<>> values;
    int line = 0;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::string next;
    std::string trigger;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    std::vector<BehaviourSettings> behaviours;

    /// The events passed on the way from `from` to `to` seconds of play. Those at 0 come with the first step.
    std::vector<AnimationEvent> EventsBetween(float from, float to, bool looping) const;
};

/// The part of a bone that clips change.
struct BonePose {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
    glm::vec4 color{1};
    std::string sprite;
    bool active = true;
    int order = 0;
};

struct Bone {
    std::string name;
    std::optional<size_t> parent;  ///< Always an earlier bone.
    BonePose rest;
    glm::vec2 pivot{0.5f};
    glm::vec2 offset{0};
    std::optional<glm::vec2> size;
    bool additive = false;
};

struct ClipSet {
    std::vector<Bone> bones;
    std::vector<Clip> clips;
    float mix = 0.12f;

    const Clip* Find(std::string_view name) const;
};

/// Where a clip stands after playing for `played` seconds.
float PlaceInClip(float played, float length, bool looping);

/// Sets the one property of `pose` that the track keys to its value at `time`.
void ApplyTrack(const Track& track, float time, const BonePose& rest, BonePose& pose);

}  // namespace mivo
