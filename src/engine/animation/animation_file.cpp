/*
 * Turns the source text of an animation file into an asset, looks up the sprites it names when
 * they are first wanted, and passes animation events to components by name.
 */
#include "engine/animation/animation_file.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/clip_parser.h"
#include "engine/assets/decoder.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace mivo {

MIVO_ASSET(AnimationFile);

std::shared_ptr<AnimationFile> AnimationFile::Decode(const AssetData& data) {
    return std::make_shared<AnimationFile>(data.bytes);
}

AnimationFile::AnimationFile(std::string_view text) {
    ParsedClips parsed = ParseClips(text);
    if (!parsed.errors.empty()) {
        throw std::runtime_error(fmt::format("line {}: {}", parsed.errors[0].line, parsed.errors[0].text));
    }
    _set = std::move(parsed.set);
}

AssetPtr<Sprite> AnimationFile::FindSprite(const std::string& name) const {
    if (name.empty()) return nullptr;
    // One lookup both finds a known name and makes room for a new one. A missing sprite is
    // remembered as null, so it is not searched for again.
    const auto [entry, isNew] = _sprites.try_emplace(name);
    if (isNew) entry->second = FindAsset<Sprite>(name);
    return entry->second;
}

void SendAnimationEvent(const SceneObject& object, const AnimationEvent& event) {
    // The loop runs over a copy, since a called component may add or remove components of the
    // object.
    const std::vector components(object.Components().begin(), object.Components().end());
    for (const auto& component : components) component->CallByName(event.name, event.argument);
}

}  // namespace mivo
