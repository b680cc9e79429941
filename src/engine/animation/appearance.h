// One way to the colour and picture of the different components that have them.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace mivo {

class Sprite;

/// The object's first component that has a colour, or null.
Component* FindTinted(const SceneObject& object);
/// The object's canvas group, else the same as FindTinted.
Component* FindFaded(const SceneObject& object);

/// Of a canvas group only the alpha counts. What has no colour reads as white and ignores a new one.
Color TintOf(Component& shown);
void SetTint(Component& shown, Color color);

AssetPtr<Sprite> SpriteOf(const SceneObject& object);
void SetSprite(const SceneObject& object, AssetPtr<Sprite> sprite);

inline Color ToColor(glm::vec4 channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace mivo
