/*
 * Checks the pools that lend out scene objects, and the plain pool for shared objects. The tests
 * take blocks from a pool under a board, give them back at once or after a delay, and step the
 * world in between, because timed returns and clean-up happen as frames pass. What counts is which
 * object comes out again, how many are free, and what the objects were told on the way.
 */
#include <gmock/gmock.h>

#include "core/resources/pools/object_pool.h"
#include "core/resources/pools/object_pool_manager.h"
#include "core/resources/pools/pool_listener.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/template_compiler.h"

namespace mivo {
namespace {

using BR_enum::EmptyBehavior;
using BR_enum::MaxEmptyBehavior;

struct PooledWitness : Component, PoolListener {
    // Both calls write into one string, so their order can be checked too.
    void RespawnPool() override { heard += "out "; }
    void DispawnPool() override { heard += "back "; }
    std::string heard;
};
MIVO_COMPONENT(PooledWitness);

class Pools : public testing::Test {
protected:
    void SetUp() override {
        const auto block = CompileTemplate("<Object><PooledWitness/></Object>");
        AssetLibrary::Current().Add("Block", std::make_shared<ObjectTemplate>(block->Root()));
        ResourceManager::Instance().Init();
    }
    void TearDown() override {
        World::Current().Clear();
        EndRun();
    }

    SceneObject* Take(int minPool = 2, int maxPool = 3) {
        return ResourceManager::Instance().LoadPrefabWithInstantiatePool("block", board, 5, minPool, maxPool);
    }
    int Free() { return pools.GetAvailableCount("Block"); }
    static void Wait(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) World::Current().Step(1. / 60);
    }

    BR_ObjectPool::ObjectPoolManager& pools = BR_ObjectPool::ObjectPoolManager::Instance();
    // A Ref rather than a pointer, since one test destroys the board and puts another in its
    // place.
    Ref<SceneObject> board = &SceneObject::Create("board");
};

TEST_F(Pools, APoolGrowsRefusesReusesAndRebinds) {
    SceneObject* first = Take();
    EXPECT_TRUE(first->IsActive() && first->Parent() == board);
    EXPECT_EQ(Free(), 1);
    // The limits 50 and 100 have no effect, as the pool already exists with 2 and 3. This take
    // empties it, the next one makes it grow to 3, and a further one is refused.
    EXPECT_TRUE(Take(50, 100) && Take());
    EXPECT_FALSE(Take());
    EXPECT_EQ(pools.GetActiveCount("Block"), 3);

    // The second return of the same object succeeds but changes nothing: one is free, and the
    // object hears "back" once.
    EXPECT_TRUE(pools.Despawn(first) && pools.Despawn(first));
    EXPECT_EQ(Free(), 1);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(Take(), first);
    // The string starts with "back", so the object wasn't told when it first went out as a new
    // one.
    EXPECT_EQ(first->GetComponent<PooledWitness>()->heard, "back out ");
    EXPECT_FALSE(pools.Despawn(board.Get()));
}

TEST_F(Pools, AKnownPoolGainsACountOrAShareOfItsSize) {
    const auto block = FindAsset<ObjectTemplate>("Block");
    // The first step makes the pool with its minimum of 5 and doesn't use the 7. Then 0.5 is a
    // share: half of 5 is 2.5, which adds 2 and gives 7. The 3.5 is a count and adds 4, giving 11,
    // so halves go to the even number. A negative amount adds nothing, and the minimum of 13 fills
    // up the rest.
    const std::tuple<float, int, int> steps[] = {{7, 5, 5}, {0.5f, 0, 7}, {3.5f, 0, 11}, {-2, 13, 13}, {0, 0, 13}};
    for (const auto& [add, minPool, size] : steps) {
        EXPECT_TRUE(pools.InitializeSpawn(block, add, minPool, 100));
        EXPECT_EQ(Free(), size);
    }
}

TEST_F(Pools, AFullPoolMayTakeBackWhatWentOutFirst) {
    pools.InitializeSpawn(FindAsset<ObjectTemplate>("Block"), 0, 2, EmptyBehavior::Grow, MaxEmptyBehavior::ReuseOldest);
    SceneObject* oldest = pools.Spawn("Block", board);
    Wait(0.1);
    SceneObject* newer = pools.Spawn("Block", board);
    Wait(0.1);
    // This return is still pending when the pool takes the object back for the next spawn, which
    // has to cancel it. Otherwise the object would vanish during the last wait.
    pools.Despawn(oldest, 0.2f);

    EXPECT_EQ(pools.Spawn("Block", nullptr, Vec2(10, 20), 90), oldest);
    EXPECT_EQ(oldest->GetTransform().Position(), Vec2(10, 20));
    EXPECT_EQ(pools.Spawn("Block", board), newer);
    Wait(0.3);
    EXPECT_TRUE(oldest->IsActive());
}

TEST_F(Pools, ATimedReturnHidesAtOnceAndAnEarlierOneCancelsIt) {
    SceneObject* block = Take(1, 1);
    pools.Despawn(block, 0.5f);
    Wait(0.4);
    // The object is out of sight at once but can't be taken again until the half second is over.
    EXPECT_TRUE(!block->IsActive() && Free() == 0);
    Wait(0.2);
    EXPECT_EQ(Free(), 1);

    pools.Despawn(Take(), 0.5f);
    // The return at once replaces the timed one. If the old timer still ran, it would take the
    // block away from its new user during the wait of a second.
    pools.Despawn(block);
    Take();
    Wait(1);
    EXPECT_TRUE(block->IsActive());
}

TEST_F(Pools, ObjectsComeBackWholeFromAScreenThatShrankAndClosed) {
    SceneObject* block = Take(1, 1);
    // The block sits under a board of scale 0 that is then switched off. The pool fetches it back
    // a little later, not yet after 0.05 seconds, and its scale has to be whole again.
    board->GetTransform().SetScale(0);
    board->SetActive(false);
    Wait(0.05);
    EXPECT_EQ(Free(), 0);
    Wait(0.1);
    EXPECT_EQ(pools.Spawn("Block"), block);
    EXPECT_EQ(block->GetTransform().WorldScale(), Vec2(1));
}

TEST_F(Pools, ClearingFreesEverythingAndTheSameFrameMayStartAnew) {
    const Ref<SceneObject> old = Take();
    ResourceManager::Instance().ClearPoolList();
    EXPECT_FALSE(pools.Despawn(old.Get()));
    // A new pool is made under the same name before the old objects are gone. Their removal must
    // not touch it: of its 4 objects one is out and 3 are free.
    const Ref<SceneObject> fresh = Take(4, 4);
    Wait(0.2);
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh->IsActive());
    EXPECT_EQ(Free(), 3);
}

TEST_F(Pools, AnObjectDestroyedWithItsParentIsMadeAgain) {
    while (Take()) continue;
    // All three objects go with the board. If the pool went on counting them it would stay full,
    // and the takes below would fail.
    board->Destroy();
    Wait(0.5);
    board = &SceneObject::Create("board");
    EXPECT_TRUE(Take() && Take() && Take());
    EXPECT_FALSE(Take());
}

/// Notes what happens to its objects. Given `only`, it makes that same object each time it is asked for a new one.
class NotingPool : public ObjectPool<std::string> {
public:
    std::shared_ptr<std::string> only;
    std::string heard;

protected:
    std::shared_ptr<std::string> CreateNewObject() override {
        return only ? only : std::make_shared<std::string>(std::to_string(++_made));
    }
    void OnCreate(std::string& obj) override { heard += "+" + obj; }
    void OnDestroy(std::string& obj) override { heard += "-" + obj; }

private:
    int _made = 0;
};

TEST(PlainPool, HandsOutWhatHasBeenFreeLongestAndTakesBackOnlyItsOwn) {
    NotingPool pool;
    const auto one = pool.Create();
    const auto two = pool.Create();
    // The second object is freed first, so it has been free longest and comes out first.
    pool.Destroy(two);
    pool.Destroy(one);
    // The repeated return and the stranger are both noted as "-", but neither is added to the
    // pool, so the third Create has to make "3". The null isn't noted at all.
    pool.Destroy(one);
    pool.Destroy(std::make_shared<std::string>("stranger"));
    pool.Destroy(nullptr);
    EXPECT_EQ(pool.Create(), two);
    EXPECT_EQ(pool.Create(), one);
    EXPECT_EQ(*pool.Create(), "3");
    EXPECT_EQ(pool.heard, "+1+2-2-1-1-stranger+2+1+3");

    pool.Clear();
    pool.only = one;
    EXPECT_EQ(pool.Create(), one);
    // After Clear the object was welcome as a new one. Being given it again while the pool still
    // holds it is an error, since two users would share it.
    EXPECT_THROW(pool.Create(), std::logic_error);
}

}  // namespace
}  // namespace mivo
