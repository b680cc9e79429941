/*
 * Creates, finds and empties pools by template name. Each pool is a component on a child object of
 * the manager, and poolRef is only a record of those found so far. Operations on a named pool go
 * through FindPool, which distrusts a record whose pool is gone and searches the children again.
 * DespawnAll and RemoveAll apply the operations for one name to each recorded pool.
 */
#include "core/resources/pools/br_manager.h"

#include <cmath>

#include "engine/scene/object_template.h"

namespace mivo {
namespace {

// The share and the shortfall are both taken from the old size and added up, so the pool can end
// above minPool. Size 10 with addPool 0.25 and minPool 15 gives 2.5, rounded to the even 2, plus
// 5: 7 more, 17 in all. An empty pool ignores addPool and gets minPool objects.
int ObjectsToAdd(int size, float addPool, int minPool) {
    const float wished = addPool >= 1 ? addPool : static_cast<float>(size) * addPool;
    const int add = size == 0 ? 0 : std::max(0, static_cast<int>(std::nearbyint(wished)));
    return add + std::max(0, minPool - size);
}

}  // namespace

MIVO_COMPONENT(BR_Manager);

bool BR_Manager::InitializeSpawn(const AssetPtr<ObjectTemplate>& prefab, float addPool, int minPool, int maxPool,
                                 BR_enum::EmptyBehavior emptyBehavior, BR_enum::MaxEmptyBehavior maxEmptyBehavior,
                                 bool modBehavior) {
    if (!prefab) return false;
    BR_Pool* pool = FindPool(prefab->Name());
    if (pool && !allowModify) return true;
    if (!pool && !allowCreate) return false;
    if (!pool) pool = CreatePool(prefab, 0, 0, emptyBehavior, maxEmptyBehavior);
    // With nothing to add, this returns before maxSize and the behaviours are touched.
    if (addPool <= 0 && minPool < 1) return true;

    BR_Pool::PoolBlock& settings = pool->poolBlock;
    // CreateObject raises settings.size itself, so the number to add is worked out once, before
    // the loop. The maximum does not limit this loop; it counts only when the pool grows on
    // demand.
    for (int left = ObjectsToAdd(settings.size, addPool, minPool); left > 0; --left) pool->CreateObject(true);
    settings.maxSize = maxPool;
    if (modBehavior) {
        settings.emptyBehavior = emptyBehavior;
        settings.maxEmptyBehavior = maxEmptyBehavior;
    }
    return true;
}

BR_Pool* BR_Manager::CreatePool(const AssetPtr<ObjectTemplate>& prefab, int size, int maxSize,
                                BR_enum::EmptyBehavior emptyBehavior, BR_enum::MaxEmptyBehavior maxEmptyBehavior) {
    const auto pool = std::make_shared<BR_Pool>();
    // The block must be filled before the pool is attached, because BR_Pool::OnCreate reads from
    // it how many objects to make.
    pool->poolBlock = {size, emptyBehavior, maxSize, maxEmptyBehavior, prefab};
    SceneObject::Create(prefab ? prefab->Name() : "Object Pool", &Object()).Attach(pool);
    return prefab ? MakePoolRef(prefab->Name()) : nullptr;
}

BR_Pool* BR_Manager::MakePoolRef(const std::string& name) {
    for (const SceneObject* child : Object().Children()) {
        auto* pool = child->GetComponent<BR_Pool>();
        // A destroyed pool can still be among the children until the frame ends, and must not hide
        // a new one of the same name.
        if (pool && !pool->IsRemoved() && pool->poolBlock.prefab && pool->poolBlock.prefab->Name() == name) {
            return poolRef[name] = pool;
        }
    }
    return nullptr;
}

BR_Pool* BR_Manager::FindPool(const std::string& name) {
    const auto known = poolRef.find(name);
    if (known != poolRef.end()) {
        if (known->second && !known->second->IsRemoved()) return known->second;
        // The stale entry goes first; the search below may then record a successor of the same
        // name.
        poolRef.erase(known);
    }
    return MakePoolRef(name);
}

SceneObject* BR_Manager::Spawn(const std::string& name, SceneObject* parent, std::optional<int> child, Vec2 pos,
                               float rot, bool usePosRot) {
    BR_Pool* pool = FindPool(name);
    return pool ? pool->Spawn(parent, child, pos, rot, usePosRot) : nullptr;
}

int BR_Manager::GetActiveCount(const std::string& name) {
    const BR_Pool* pool = FindPool(name);
    return pool ? pool->GetActiveCount() : 0;
}

int BR_Manager::GetAvailableCount(const std::string& name) {
    const BR_Pool* pool = FindPool(name);
    return pool ? pool->GetAvailableCount() : 0;
}

bool BR_Manager::DespawnPool(const std::string& name) {
    BR_Pool* pool = FindPool(name);
    if (!pool) return false;
    // Walks a copy, since a despawn runs hooks and listeners that may change the pool's lists.
    // Objects that are already free pass through unharmed.
    for (const BR_Pool::PoolItem& item : std::vector(pool->masterPool)) pool->Despawn(item.obj, item.refScript);
    return true;
}

bool BR_Manager::RemovePool(const std::string& name) {
    // Objects in use hang under other parents. Only once they are back under the pool's object
    // does destroying it take them along.
    if (!DespawnPool(name)) return false;
    FindPool(name)->Object().Destroy();
    poolRef.erase(name);
    return true;
}

bool BR_Manager::DespawnAll() {
    return ForEveryPool(&BR_Manager::DespawnPool);
}

bool BR_Manager::RemoveAll() {
    // A leftover entry would make RemovePool fail for its name and turn the whole result false.
    std::erase_if(poolRef, [](const auto& entry) { return !entry.second || entry.second->IsRemoved(); });
    return ForEveryPool(&BR_Manager::RemovePool);
}

bool BR_Manager::ForEveryPool(bool (BR_Manager::*operation)(const std::string&)) {
    bool succeeded = true;
    // Walks a copy because RemovePool erases from poolRef. The operation stands before the &&, so
    // one failure does not keep the remaining pools from their turn.
    for (const auto& [name, pool] : std::map(poolRef)) succeeded = (this->*operation)(name) && succeeded;
    return succeeded;
}

}  // namespace mivo
