// The scene objects that an animator's clips move, and the poses they rest in.
#pragma once

#include "engine/animation/animation_file.h"
#include "engine/scene/component.h"

namespace mivo {

class KeyedObjects {
public:
    /// Writes what the clip keys at `time`. A target's present pose becomes its resting one when it is first keyed.
    void Show(SceneObject& root, const AnimationFile& file, const Clip& clip, float time);
    /// Puts what `left` keys back to rest, except for what `entered` keys too.
    void Release(const Clip& left, const Clip* entered);

private:
    struct Target {
        Ref<SceneObject> object;
        BonePose rest;
        AssetPtr<Sprite> restSprite;
    };

    const Target& Bind(SceneObject& root, const std::string& path);
    static void Write(const Target& target, Keyed property, const BonePose& pose, AssetPtr<Sprite> sprite);

    std::map<std::string, Target> _targets;
};

}  // namespace mivo
