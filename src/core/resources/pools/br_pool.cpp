/*
 * Makes copies of one template and lends them out. masterPool lists what was made and pool the
 * part of it that is free; poolBlock.size follows masterPool, and the active count is the
 * difference. Spawn gets an object through GetObject, which tries a free one, then growth, then
 * reuse or refusal, and Despawn brings it back. Objects destroyed elsewhere are noticed only at
 * the next TakeFree, so until then the counts include them.
 */
#include "core/resources/pools/br_pool.h"

#include "core/resources/pools/pool_listener.h"
#include "engine/scene/object_template.h"

namespace mivo {
namespace {

float WorldRotation(const Transform* transform) {
    return transform ? transform->Rotation() + WorldRotation(transform->Parent()) : 0;
}

// The rotation is set relative to the parent: for 90 in the world under parents that add up to 30,
// it is 60. The final parent must therefore be in place before the call.
void PlaceInWorld(Transform& transform, Vec2 position, float rotation) {
    transform.SetPosition(position);
    transform.SetRotation(rotation - WorldRotation(transform.Parent()));
}

}  // namespace

MIVO_COMPONENT(BR_Pool);

void BR_Pool::OnCreate() {
    loaded = true;
    // CreateObject counts size up again from 0; without the reset, a pool set to 5 would end at
    // 10. A negative size makes none.
    origSize = std::max(0, std::exchange(poolBlock.size, 0));
    for (int made = 0; made < origSize; ++made) CreateObject(true);
}

SceneObject* BR_Pool::CreateObject(bool createInPool) {
    if (!poolBlock.prefab) return nullptr;
    SceneObject& obj = Instantiate(*poolBlock.prefab);
    PlaceInWorld(obj.GetTransform(), GetTransform().Position(), WorldRotation(&GetTransform()));
    auto& reference = obj.GetOrAddComponent<BR_Reference>();
    reference.poolScript = this;
    reference.timeSpawned = Time::Now();
    masterPool.push_back({&obj, &reference});
    if (createInPool) {
        // IsInit stays false here, so the first hand-out does not call RespawnPool.
        pool.push_back({&obj, &reference});
        Stow(obj);
    }
    ++poolBlock.size;
    return &obj;
}

void BR_Pool::Stow(SceneObject& obj) {
    // Switched off in its own right before it moves, so that BR_Reference::OnDisable does not time
    // another return.
    obj.SetActive(false);
    obj.SetParent(&Object(), true);
}

SceneObject* BR_Pool::GetObject() {
    using namespace BR_enum;
    if (SceneObject* obj = TakeFree()) return obj;
    const bool grows = poolBlock.emptyBehavior == EmptyBehavior::Grow;
    // The size counts living objects, so a growing pool with 8 of 8 made goes on to
    // maxEmptyBehavior. That setting has no say under the other empty behaviours.
    if (grows && poolBlock.size < poolBlock.maxSize) {
        ++addedObjects;
        return CreateObject();
    }
    if (grows ? poolBlock.maxEmptyBehavior == MaxEmptyBehavior::Fail : poolBlock.emptyBehavior == EmptyBehavior::Fail) {
        ++failedSpawns;
        return nullptr;
    }
    SceneObject* oldest = FindOldest();
    if (oldest) ++reusedObjects;
    return oldest;
}

SceneObject* BR_Pool::TakeFree() {
    // An object may be destroyed with the screen that it was on; its place in the pool must not be lost with it.
    const auto isGone = [](const PoolItem& item) { return !item.obj || item.obj->IsDoomed(); };
    std::erase_if(pool, isGone);
    // A free object stands in both lists, so only those dropped from masterPool are subtracted.
    // This also makes room to grow again.
    poolBlock.size -= static_cast<int>(std::erase_if(masterPool, isGone));
    if (pool.empty()) return nullptr;
    const PoolItem item = pool.back();
    pool.pop_back();
    if (item.refScript) item.refScript->timeSpawned = Time::Now();
    if (auto* listener = item.obj->GetComponent<PoolListener>(); listener && item.IsInit) listener->RespawnPool();
    return item.obj;
}

SceneObject* BR_Pool::FindOldest() {
    BR_Reference* oldest = nullptr;
    for (const PoolItem& item : masterPool) {
        // On equal times the object made first wins. Free objects are looked at too, but GetObject
        // calls this only when there are none.
        if (item.refScript && (!oldest || item.refScript->timeSpawned < oldest->timeSpawned)) oldest = item.refScript;
    }
    if (!oldest) return nullptr;
    // The new time sends it to the end of the line: of objects from times 1, 2 and 3, reuse at
    // time 9 takes the first, and the next reuse takes the one from 2.
    oldest->timeSpawned = Time::Now();
    return &oldest->Object();
}

SceneObject* BR_Pool::Spawn(SceneObject* parent, std::optional<int> child, Vec2 pos, float rot, bool usePosRot) {
    SceneObject* obj = GetObject();
    if (!obj) return nullptr;
    // A return that was timed in its last use must not cut this one short.
    if (auto* reference = obj->GetComponent<BR_Reference>()) reference->CancelTimedCalls();
    // A reused object may still be active. Switching it off here and on again below lets it start
    // afresh, already under its new parent and in place.
    obj->SetActive(false);
    obj->SetParent(parent, true);
    PlaceInWorld(obj->GetTransform(), usePosRot ? pos : GetTransform().Position(),
                 usePosRot ? rot : WorldRotation(&GetTransform()));
    obj->SetActive(true);
    // An index outside the children is ignored, and the object is still handed out.
    if (child && *child >= 0 && *child < std::ssize(obj->Children())) obj->Children()[*child]->SetActive(true);
    peakObjects = std::max(peakObjects, GetActiveCount());
    return obj;
}

void BR_Pool::Despawn(SceneObject* obj, BR_Reference* oprScript) {
    // An object under the pool's own object counts as returned, so a second return changes neither
    // list.
    if (obj && obj->Parent() != &Object()) {
        Stow(*obj);
        obj->GetTransform().SetLocalPosition(Vec2(0));
        obj->GetTransform().SetRotation(0);
        // Keeping its size in the world would leave it shrunk for good after a screen that closes by shrinking.
        if (poolBlock.prefab) obj->GetTransform().SetScale(poolBlock.prefab->Root().placement.scale);
        // Switching it off runs its hooks, which may have returned it already.
        if (std::ranges::none_of(pool, [&](const PoolItem& item) { return item.obj == obj; })) {
            pool.push_back({obj, oprScript, true});
            if (auto* listener = obj->GetComponent<PoolListener>()) listener->DispawnPool();
        }
    }
    // Done even for an object that was back already, or a pending return could fire during its
    // next use.
    if (oprScript) oprScript->CancelTimedCalls();
}

}  // namespace mivo
