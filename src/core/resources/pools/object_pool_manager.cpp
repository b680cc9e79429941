/*
 * Passes pool requests on to a BR_Manager that sits on the same object, so the pools hang below
 * this singleton. A pool asked for by name is first set up through the resource manager and then
 * filled from the loaded template.
 */
#include "core/resources/pools/object_pool_manager.h"

#include "core/resources/resource_manager.h"

namespace mivo::BR_ObjectPool {

MIVO_COMPONENT(ObjectPoolManager);

void ObjectPoolManager::OnCreate() {
    SingletonMono::OnCreate();
    // A manager that was set beforehand is kept.
    if (!brManagerScript) brManagerScript = &Object().AddComponent<BR_Manager>();
}

bool ObjectPoolManager::InitializeSpawn(const Prefab& prefab, float addPool, int minPool, int maxPool,
                                        Empty emptyBehavior, MaxEmpty maxEmptyBehavior, bool modBehavior) {
    return brManagerScript && brManagerScript->InitializeSpawn(prefab, addPool, minPool, maxPool, emptyBehavior,
                                                               maxEmptyBehavior, modBehavior);
}

bool ObjectPoolManager::InitializeSpawn(const std::string& name, int minPool) {
    ResourceManager& resources = ResourceManager::Instance();
    // The second step runs only if the first succeeds. It passes minPool as the maximum too: with
    // 5, a pool of 1 object gains 4 and its maxSize becomes 5.
    return brManagerScript && resources.LoadPrefabWithInstantiatePool(name, nullptr, 0, 1, 100) &&
           InitializeSpawn(resources.LoadPrefab(name), minPool);
}

SceneObject* ObjectPoolManager::Spawn(const std::string& name, SceneObject* parent, std::optional<int> child, Vec2 pos,
                                      float rot, bool usePosRot) {
    return brManagerScript ? brManagerScript->Spawn(name, parent, child, pos, rot, usePosRot) : nullptr;
}

}  // namespace mivo::BR_ObjectPool
