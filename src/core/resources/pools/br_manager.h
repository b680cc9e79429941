// Holds the pools, as children of its object, by the names of their templates.
#pragma once

#include <map>
#include <string>

#include "core/resources/pools/br_pool.h"

namespace mivo {

class BR_Manager : public Component {
public:
    /// Makes the template's pool with `minPool` objects, or adds to the one there is: `addPool` objects, or below 1
    /// that share of its size, and what it lacks of `minPool`. A pool's behaviours change only with `modBehavior`.
    bool InitializeSpawn(const AssetPtr<ObjectTemplate>& prefab, float addPool, int minPool, int maxPool,
                         BR_enum::EmptyBehavior emptyBehavior, BR_enum::MaxEmptyBehavior maxEmptyBehavior,
                         bool modBehavior);
    SceneObject* Spawn(const std::string& name, SceneObject* parent, std::optional<int> child, Vec2 pos, float rot,
                       bool usePosRot);

    int GetActiveCount(const std::string& name);
    int GetAvailableCount(const std::string& name);
    bool IsExistObject(const std::string& name) const { return poolRef.contains(name); }

    /// Takes back all that the pool has made. False when there is no such pool.
    bool DespawnPool(const std::string& name);
    bool DespawnAll();
    /// Takes back all that the pool has made, and destroys it with them.
    bool RemovePool(const std::string& name);
    bool RemoveAll();

    /// Null with no template: such a pool is made, but has no name to be found by.
    BR_Pool* CreatePool(const AssetPtr<ObjectTemplate>& prefab = nullptr, int size = 32, int maxSize = 64,
                        BR_enum::EmptyBehavior emptyBehavior = BR_enum::EmptyBehavior::Grow,
                        BR_enum::MaxEmptyBehavior maxEmptyBehavior = BR_enum::MaxEmptyBehavior::Fail);
    /// Looks for the pool among the children, and records it.
    BR_Pool* MakePoolRef(const std::string& name);

    bool allowCreate = true;
    bool allowModify = true;
    std::map<std::string, Ref<BR_Pool>> poolRef;

private:
    /// Drops the entry of a pool that is gone.
    BR_Pool* FindPool(const std::string& name);
    /// Whether the operation succeeded for every pool there is.
    bool ForEveryPool(bool (BR_Manager::*operation)(const std::string&));
};

}  // namespace mivo
