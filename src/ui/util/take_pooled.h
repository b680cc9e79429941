// How the shared motions get the objects that they move.
#pragma once

#include "core/resources/resource_manager.h"
#include "engine/scene/scene_object.h"

namespace mivo::UIUtil {

/// Null without a parent or a template, or when the pool has nothing to give: the motion is then left out.
inline SceneObject* TakePooled(std::string_view name, SceneObject* parent, int growth, int most,
                               Vec2 localPosition = Vec2(0)) {
    ResourceManager& resources = ResourceManager::Instance();
    if (!parent || !resources.LoadPrefab(name)) return nullptr;
    SceneObject* object = resources.LoadPrefabWithInstantiatePool(name, parent, growth, 1, most);
    if (object) object->GetTransform().SetLocalPosition(localPosition);
    return object;
}

}  // namespace mivo::UIUtil
