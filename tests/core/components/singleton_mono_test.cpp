/*
 * Checks what becomes of one-of-a-kind components, named markers and throw-away routine runners
 * when the scene is replaced. The tests fill a scene through a function, step the world so that
 * the change takes effect, and then look at which objects are left. Keeper has the base's
 * defaults, while StageOnly goes with its scene.
 */
#include "core/components/singleton_mono.h"

#include "core/util/update_co.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

struct Keeper : SingletonMono<Keeper> {};
MIVO_COMPONENT(Keeper);

struct StageOnly : SingletonMono<StageOnly> {
    StageOnly() { _isDontDestroy = false; }
    int score = 0;
};
MIVO_COMPONENT(StageOnly);

Routine Pause(double seconds) {
    co_await Seconds(seconds);
}

class Singletons : public EngineTest {
protected:
    void LoadScene(std::function<void()> populate = [] {}) {
        World::Current().ReplaceScene(std::move(populate));
        Step(2);
    }
};

TEST_F(Singletons, IsMadeOnDemandSurvivesLoadsAndTurnsASecondCopyAway) {
    const Ref first = &Keeper::Instance();
    EXPECT_EQ(first->Object().Name(), "Keeper");

    LoadScene([] { SceneObject::Create("Copy").AddComponent<Keeper>(); });
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    // The second copy loses its component, but the object that carried it stays in the scene.
    EXPECT_TRUE(SceneObject::FindActive("Copy")->Components().empty());
}

TEST_F(Singletons, ADestroyedOneStaysReadableUntilTheNextRegisters) {
    StageOnly::Instance().score = 7;
    LoadScene();
    // Reading the instance after its scene is gone gives the old one with its score. It doesn't
    // make a new one, as the object count of 0 shows.
    EXPECT_EQ(StageOnly::Instance().score, 7);
    EXPECT_FALSE(StageOnly::Instance().IsActive());
    EXPECT_EQ(World::Current().ObjectCount(), 0u);

    LoadScene([] { SceneObject::Create("Stage").AddComponent<StageOnly>(); });
    EXPECT_EQ(StageOnly::Instance().score, 0);
}

TEST_F(Singletons, ANamedMarkerKeepsOnlyTheFirstOfItsName) {
    const auto populate = [] {
        const auto marker = std::make_shared<UI_DontDestroyObject>();
        marker->_objectName = "Music";
        SceneObject::Create("Music").Attach(marker);
    };
    LoadScene(populate);
    const Ref first = SceneObject::FindActive("Music");
    LoadScene(populate);
    // A Ref turns false once its object is destroyed, so this tells that the first marker was kept
    // and the newcomer went.
    EXPECT_TRUE(first);
    EXPECT_EQ(World::Current().ObjectCount(), 1u);
}

TEST_F(Singletons, AThrowAwayRunnerCallsBackAndGoesUnlessTheSceneEndsFirst) {
    int calls = 0;
    UpdateCO::Corutine_AutoDestroy(Pause(0.1), [&] { calls += 1; });
    UpdateCO::Corutine_AutoDestroy(Pause(0.5), [&] { calls += 10; });
    Wait(0.2);
    EXPECT_EQ(World::Current().ObjectCount(), 1u);
    // The shorter routine has ended and added 1. The load takes away the other runner before its
    // half second is up, so its 10 is never added.
    LoadScene();
    Wait(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mivo
