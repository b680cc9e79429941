// An animation file as an asset, with the sprites that it names.
#pragma once

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"

namespace mivo {

struct AssetData;
class Sprite;
class SceneObject;

/// Packed as its source text.
class AnimationFile : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Animation;
    static std::shared_ptr<AnimationFile> Decode(const AssetData& data);

    /// Throws std::runtime_error with the first mistake.
    explicit AnimationFile(std::string_view text);

    const ClipSet& Set() const { return _set; }
    bool IsSkeleton() const { return !_set.bones.empty(); }
    /// Null for an empty name, and for a sprite that the content lacks.
    AssetPtr<Sprite> FindSprite(const std::string& name) const;

private:
    ClipSet _set;
    mutable std::map<std::string, AssetPtr<Sprite>> _sprites;
};

/// Offers the event to every component of the object.
void SendAnimationEvent(const SceneObject& object, const AnimationEvent& event);

}  // namespace mivo
