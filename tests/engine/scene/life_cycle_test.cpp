/*
 * Checks when hooks, routines and timed calls run, and what becomes of them when their object is
 * hidden, destroyed or left behind by a change of scene. Hooks and callbacks write to a shared
 * diary, and Take() returns what was written since the last look, so each expectation covers just
 * the steps before it. Frames() moves the world on, and several tests look both before and after
 * it because destruction waits for the frame.
 */
#include "base/log.h"
#include "scene_fixture.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SceneModel, HooksRunInOrder) {
    SceneObject& parent = SceneObject::Create("parent");
    // Hidden before any component is added, so even the creation hooks wait until it is shown.
    parent.SetActive(false);
    SceneObject::Create("child", &parent).AddComponent<HookWitness>();
    parent.AddComponent<HookWitness>();
    Frames(1, Time::FixedDelta);
    EXPECT_THAT(Diary::Take(), IsEmpty());

    // The child's component was added first, but the parent's hooks run first: the order follows
    // the hierarchy.
    parent.SetActive(true);
    EXPECT_THAT(Diary::Take(), ElementsAre("parent create", "parent enable", "child create", "child enable"));
    parent.Child("child")->SetActive(false);
    EXPECT_THAT(Diary::Take(), ElementsAre("child disable"));

    // Only marks the object, so its frame hooks still run once before it goes. The child is
    // already disabled and therefore gets no frame hooks and no second disable, only its destroy.
    parent.Destroy();
    Frames(1, Time::FixedDelta);
    EXPECT_THAT(Diary::Take(), ElementsAre("parent first", "parent fixed", "parent frame", "parent late",
                                           "parent disable", "parent destroy", "child destroy"));
    EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(SceneModel, AComponentThatHidesItsObjectAtCreationIsNotEnabledUntilShown) {
    struct Shy : Component {
        // Hiding the object from within its own creation hook must stop the enable hook that would
        // come next.
        void OnCreate() override { Object().SetActive(false); }
        void OnEnable() override { Diary::Write("enable"); }
    };
    SceneObject& object = SceneObject::Create("shy");
    object.AddComponent<Shy>();
    EXPECT_THAT(Diary::Take(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(Diary::Take(), ElementsAre("enable"));
}

TEST_F(SceneModel, AStaleRefStaysEmptyWhenItsSlotIsReused) {
    const Ref<SceneObject> stale = &SceneObject::Create("old");
    const auto callback = Guarded(stale, [] { Diary::Write("called"); });
    stale->Destroy();
    // The object lives on until the frame has run, so the reference is still good here.
    EXPECT_TRUE(stale);
    Frames(1);

    bool reused = false;
    for (int i = 0; i < 4; ++i) {
        SceneObject& next = SceneObject::Create("new");
        // An object and its transform each take a slot, so either of them may land in the old one.
        reused |=
            next.GetLife().slot == stale.GetLife().slot || next.GetTransform().GetLife().slot == stale.GetLife().slot;
    }
    // Without a reused slot the checks below would prove nothing.
    ASSERT_TRUE(reused);
    EXPECT_FALSE(stale);
    EXPECT_THROW(stale->Name(), std::logic_error);
    // Using the stale reference directly throws, while a guarded callback just does nothing.
    callback();
    EXPECT_THAT(Diary::Take(), IsEmpty());
}

// Takes its arguments by value, because the routine outlives the call that started it. It never
// ends by itself and has to be stopped.
Routine Count(std::string name, Wait wait) {
    for (;;) {
        co_await wait;
        Diary::Write(name);
    }
}

Routine Nested() {
    co_await Seconds(0.5);
    Diary::Write("inner");
}

Routine Outer() {
    Diary::Write("start");
    co_await Nested();
    Diary::Write("outer");
}

TEST_F(SceneModel, RoutinesResumeAtTheirMoments) {
    auto& owner = SceneObject::Create("owner").AddComponent<Component>();
    owner.StartRoutine(Count("end", EndOfFrame()));
    owner.StartRoutine(Count("next", NextFrame()));
    owner.StartRoutine(Count("fixed", FixedStep()));
    // A frame two fixed steps long resumes the fixed routine twice, then the other two. The order
    // is that of the frame, not of the starts.
    Frames(1, 2 * Time::FixedDelta);
    EXPECT_THAT(Diary::Take(), ElementsAre("fixed", "fixed", "next", "end"));
    owner.StopAllRoutines();

    Time::SetScale(0.5f);
    const RoutineHandle outer = owner.StartRoutine(Outer());
    // At half speed 0.5 seconds of waiting takes one real second, which is 60 frames, so nothing
    // may happen in the first 59.
    Frames(59);
    EXPECT_THAT(Diary::Take(), ElementsAre("start"));
    Frames(1);
    // The outer routine goes on in the same frame in which the nested one ends.
    EXPECT_THAT(Diary::Take(), ElementsAre("inner", "outer"));
    EXPECT_FALSE(outer.IsRunning());
}

Routine EndOwner(Ref<Component> owner, bool destroy) {
    // A hundred letters are too many for a string's inner buffer, so the text lives on the heap
    // and is freed with the routine's state.
    const std::string local(100, 'x');
    co_await NextFrame();
    destroy ? owner->Object().Destroy() : owner->Object().SetActive(false);
    // Runs after the owner is gone or hidden: the routine's state must last until its next wait,
    // from which it never returns.
    Diary::Write(local.substr(0, 1));
    co_await NextFrame();
    Diary::Write("too late");
}

TEST_F(SceneModel, ARoutineMayEndItsOwnOwner) {
    for (const bool destroy : {true, false}) {
        const Ref<Component> owner = &SceneObject::Create("owner").AddComponent<Component>();
        owner->StartRoutine(EndOwner(owner, destroy));
        owner->CallAfter("late", 0.1, [] { Diary::Write("call"); });
        // Ten frames are about 0.17 seconds, enough for the call due at 0.1.
        Frames(10);
        // A timed call outlasts deactivation, but not destruction.
        EXPECT_EQ(Diary::Take(), destroy ? std::vector<std::string>{"x"} : (std::vector<std::string>{"x", "call"}));
    }
}

TEST_F(SceneModel, AMistakeInOneComponentIsLoggedAndSparesTheRest) {
    struct Careless : Component {
        // Using an empty reference throws. This component is added first, so the second one's hook
        // runs only if the exception is caught for each component alone.
        void OnFirstFrame() override { Ref<SceneObject>()->Destroy(); }
    };
    // Sends log messages to the diary as well, so one look shows both the logged mistake and the
    // surviving hook.
    const LogListener listener([](LogLevel, std::string_view message) { Diary::Write(std::string(message)); });
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Careless>();
    object.AddComponent<HookWitness>();
    Frames(1);
    EXPECT_THAT(Diary::Take(), testing::IsSupersetOf({testing::HasSubstr("empty Ref"), testing::HasSubstr("a frame")}));
}

TEST_F(SceneModel, OnlyKeptTreesSurviveAChangeOfScene) {
    const Ref<SceneObject> kept = &SceneObject::Create("child", &SceneObject::Create("kept"));
    const Ref<SceneObject> lost = &SceneObject::Create("lost");
    // Called on the child, yet it keeps the whole tree, since the child is found under its parent
    // afterwards.
    kept->KeepAcrossScenes();
    World::Current().ReplaceScene([] { SceneObject::Create("next"); });
    Frames(1);
    EXPECT_EQ(SceneObject::FindActive("kept/child"), kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(SceneObject::FindActive("next"));
}

}  // namespace
}  // namespace mivo
