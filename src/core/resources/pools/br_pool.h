// The pool of one template. Its free objects wait, inactive, as its children.
#pragma once

#include <optional>
#include <vector>

#include "core/resources/pools/br_reference.h"
#include "engine/assets/asset.h"

namespace mivo {

class ObjectTemplate;

namespace BR_enum {
/// What a pool does when it has no free object.
enum class EmptyBehavior { Grow, Fail, ReuseOldest };
/// What a growing pool does once it has reached its maximum.
enum class MaxEmptyBehavior { Fail, ReuseOldest };
}  // namespace BR_enum

class BR_Pool : public Component {
public:
    struct PoolBlock {
        /// How many objects the pool has made; before its creation, how many it is to begin with.
        int size = 0;
        BR_enum::EmptyBehavior emptyBehavior = BR_enum::EmptyBehavior::Grow;
        int maxSize = 0;
        BR_enum::MaxEmptyBehavior maxEmptyBehavior = BR_enum::MaxEmptyBehavior::Fail;
        AssetPtr<ObjectTemplate> prefab;
    };

    struct PoolItem {
        Ref<SceneObject> obj;
        Ref<BR_Reference> refScript;
        /// It has been out and come back.
        bool IsInit = false;
    };

    /// Hands out an object under `parent`, with its `child` activated too, at the pool's own place in the world unless
    /// `usePosRot`. Null when the pool refuses.
    SceneObject* Spawn(SceneObject* parent = nullptr, std::optional<int> child = {}, Vec2 pos = Vec2(0), float rot = 0,
                       bool usePosRot = false);
    SceneObject* Spawn(SceneObject* parent, Vec2 pos, float rot) { return Spawn(parent, {}, pos, rot, true); }
    SceneObject* Spawn(SceneObject* parent, int child, Vec2 pos, float rot) {
        return Spawn(parent, child, pos, rot, true);
    }
    /// An object that is in the pool already is left alone.
    void Despawn(SceneObject* obj, BR_Reference* oprScript);

    SceneObject* GetObject();
    /// The object that was handed out longest ago, though it is still in use.
    SceneObject* FindOldest();
    SceneObject* CreateObject(bool createInPool = false);

    int GetActiveCount() const { return poolBlock.size - GetAvailableCount(); }
    int GetAvailableCount() const { return static_cast<int>(pool.size()); }
    /// Destroyed, though the frame has not ended yet.
    bool IsRemoved() const { return IsDoomed() || Object().IsDoomed(); }

    PoolBlock poolBlock;
    /// The free objects, the last returned at the back.
    std::vector<PoolItem> pool;
    /// All that it has made, in that order.
    std::vector<PoolItem> masterPool;

    // For a look in the debugger.
    int addedObjects = 0;
    int failedSpawns = 0;
    int reusedObjects = 0;
    int peakObjects = 0;
    int origSize = 0;
    int initSize = 0;
    bool loaded = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override { initSize = poolBlock.size - origSize; }
    SceneObject* TakeFree();
    void Stow(SceneObject& obj);
};

}  // namespace mivo
