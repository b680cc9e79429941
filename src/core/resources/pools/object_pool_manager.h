// The game's door to the object pools. It survives scene loads, and so do the pools until they are removed.
#pragma once

#include "core/components/singleton_mono.h"
#include "core/resources/pools/br_manager.h"

namespace mivo::BR_ObjectPool {

/// Every operation gives 0, false or null when the manager is gone. BR_Manager and BR_Pool say what each one does.
class ObjectPoolManager : public SingletonMono<ObjectPoolManager> {
public:
    using Prefab = AssetPtr<ObjectTemplate>;
    using Empty = BR_enum::EmptyBehavior;
    using MaxEmpty = BR_enum::MaxEmptyBehavior;

    bool InitializeSpawn(const Prefab& prefab, float addPool, int minPool, int maxPool,
                         Empty emptyBehavior = Empty::Grow, MaxEmpty maxEmptyBehavior = MaxEmpty::Fail,
                         bool modBehavior = false);
    bool InitializeSpawn(const Prefab& prefab, int minPool = 0) { return InitializeSpawn(prefab, 0, minPool); }
    bool InitializeSpawn(const Prefab& prefab, float addPool, int minPool) {
        return InitializeSpawn(prefab, addPool, minPool, minPool);
    }
    bool InitializeSpawn(const Prefab& prefab, float addPool, int minPool, Empty emptyBehavior,
                         MaxEmpty maxEmptyBehavior) {
        return InitializeSpawn(prefab, addPool, minPool, minPool, emptyBehavior, maxEmptyBehavior, true);
    }
    /// By the template's file name. One object is taken through the resource manager, and stays out.
    bool InitializeSpawn(const std::string& name, int minPool);

    SceneObject* Spawn(const std::string& name, SceneObject* parent = nullptr, std::optional<int> child = {},
                       Vec2 pos = Vec2(0), float rot = 0, bool usePosRot = false);
    SceneObject* Spawn(const std::string& name, SceneObject* parent, Vec2 pos, float rot) {
        return Spawn(name, parent, {}, pos, rot, true);
    }
    SceneObject* Spawn(const std::string& name, SceneObject* parent, int child, Vec2 pos, float rot) {
        return Spawn(name, parent, child, pos, rot, true);
    }

    /// False for what came from no pool, or from one that is gone; the caller should then destroy it.
    bool Despawn(BR_Reference* script, float time = -1) { return brManagerScript && script && script->Despawn(time); }
    bool Despawn(SceneObject* obj, float time = -1) { return obj && Despawn(obj->GetComponent<BR_Reference>(), time); }
    bool Despawn(Component* obj) { return obj && Despawn(&obj->Object()); }

    int GetActiveCount(const std::string& name) { return brManagerScript ? brManagerScript->GetActiveCount(name) : 0; }
    int GetAvailableCount(const std::string& name) {
        return brManagerScript ? brManagerScript->GetAvailableCount(name) : 0;
    }
    bool DespawnPool(const std::string& name) { return brManagerScript && brManagerScript->DespawnPool(name); }
    bool DespawnAll() { return brManagerScript && brManagerScript->DespawnAll(); }
    bool RemovePool(const std::string& name) { return brManagerScript && brManagerScript->RemovePool(name); }
    bool RemoveAll() { return brManagerScript && brManagerScript->RemoveAll(); }

    Ref<BR_Manager> brManagerScript;

private:
    void OnCreate() override;
};

}  // namespace mivo::BR_ObjectPool
