/*
 * Creates scene objects from named prefabs, new or pooled, and places effects on their canvas. The
 * prefab is looked up before anything is instantiated, so a name without one ends in null.
 */
#include "puzzle/visuals/instances.h"

#include "core/resources/resource_manager.h"
#include "engine/widgets/canvas.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

SceneObject* MakeInstance(std::string_view name, SceneObject& parent) {
    ResourceManager& resources = ResourceManager::Instance();
    return resources.LoadPrefab(name) ? resources.LoadPrefabWithInstantiate(name, &parent) : nullptr;
}

SceneObject* TakeFromPool(std::string_view name, SceneObject& parent, PoolSize size) {
    ResourceManager& resources = ResourceManager::Instance();
    if (!resources.LoadPrefab(name)) return nullptr;
    SceneObject* object = resources.LoadPrefabWithInstantiatePool(name, &parent, size.growth, size.least, size.most);
    // A pooled object may still have the scale of its last use, such as the one PlayEffectAt gives
    // it.
    if (object) object->GetTransform().SetScale(1);
    return object;
}

SceneObject* PlayEffectAt(std::string_view name, const Transform& at) {
    Canvas* canvas = UIManager::Instance().GetCanvas(E_Canvas_SortOrder::InGameEffect);
    SceneObject* effect = canvas ? TakeFromPool(name, canvas->Object(), {}) : nullptr;
    if (!effect) return nullptr;
    effect->GetTransform().SetPosition(at.Position());
    // This has to follow TakeFromPool, which sets the scale back to one.
    effect->GetTransform().SetScale(at.WorldScale());
    return effect;
}

}  // namespace mivo
