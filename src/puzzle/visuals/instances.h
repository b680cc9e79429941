// Makes a stage's short-lived objects. Each gives null when the template is missing or its pool is spent, as play must
// go on without them.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace mivo {

struct PoolSize {
    int growth = 1;
    int least = 1;
    int most = 100;
};

SceneObject* MakeInstance(std::string_view name, SceneObject& parent);

/// At scale one.
SceneObject* TakeFromPool(std::string_view name, SceneObject& parent, PoolSize size);

template <class T>
T* TakeFromPool(std::string_view name, SceneObject& parent, PoolSize size) {
    SceneObject* object = TakeFromPool(name, parent, size);
    return object ? object->GetComponent<T>() : nullptr;
}

/// On the effect canvas, with the place and size in the world of `at`. An effect returns to its pool by itself.
SceneObject* PlayEffectAt(std::string_view name, const Transform& at);

}  // namespace mivo
