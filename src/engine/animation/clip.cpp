/*
 * Holds the arithmetic of playing a clip: where it stands after some time, which events a step
 * passes, and how a track's value changes a bone's pose.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace mivo {

// After 2.5 seconds a looping clip of length 1 stands at 0.5; one that does not loop stays at 1.
float PlaceInClip(float played, float length, bool looping) {
    return looping ? std::fmod(played, length) : std::min(played, length);
}

std::vector<AnimationEvent> Clip::EventsBetween(float from, float to, bool looping) const {
    std::vector<AnimationEvent> reached;
    if (events.empty() || to <= from) return reached;
    const int firstPass = looping ? static_cast<int>(from / length) : 0;
    const int lastPass = looping ? static_cast<int>(to / length) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : events) {
            const float due = static_cast<float>(pass) * length + event.time;
            // An event due exactly at `from` went out with the step before, so it is left out,
            // except at the very start, which has no step before it. Looping with length 1 from
            // 0.9 to 1.3, an event at 0.2 is due at 0.2 and 1.2, and only the second is sent.
            if ((from < due || from == 0) && due <= to) reached.push_back(event);
        }
    }
    return reached;
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Position and rotation are added to the rest pose and scale multiplies it, while the other
// properties replace what the pose had. A colour track leaves the alpha alone, so it can run
// beside an alpha track. Sprite, active and order are read from a key itself, not from the curve's
// value.
void ApplyTrack(const Track& track, float time, const BonePose& rest, BonePose& pose) {
    const glm::vec4 value = track.curve.At(time);
    switch (track.property) {
        case Keyed::pos: pose.position = rest.position + glm::vec2(value); break;
        case Keyed::x: pose.position.x = rest.position.x + value.x; break;
        case Keyed::y: pose.position.y = rest.position.y + value.x; break;
        case Keyed::rot: pose.rotation = rest.rotation + value.x; break;
        case Keyed::scale: pose.scale = rest.scale * glm::vec2(value); break;
        case Keyed::alpha: pose.color.a = std::clamp(value.x, 0.0f, 1.0f); break;
        case Keyed::color: pose.color = {glm::vec3(value), pose.color.a}; break;
        case Keyed::sprite: pose.sprite = track.curve.KeyAt(time).name; break;
        case Keyed::active: pose.active = track.curve.KeyAt(time).value.x != 0; break;
        case Keyed::order: pose.order = static_cast<int>(track.curve.KeyAt(time).value.x); break;
    }
}

}  // namespace mivo
