// A bare world for tests of the scene model, with a component that writes down its hooks.
#pragma once

#include <gmock/gmock.h>

#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {

// Lines gather in the run's own Diary rather than in an object, so they can still be read after
// the object that wrote them is gone. Take empties the list as it reads it, so a second call
// returns just what was written since the first.
struct Diary {
    std::vector<std::string> lines;

    static void Write(std::string line) { PerRun<Diary>().lines.push_back(std::move(line)); }
    static std::vector<std::string> Take() { return std::exchange(PerRun<Diary>().lines, {}); }
};

// Each hook adds the object's name, a space and the hook, so an object named Desk writes "Desk
// create".
class HookWitness : public Component {
    void Write(const char* hook) { Diary::Write(Object().Name() + " " + hook); }
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnFirstFrame() override { Write("first"); }
    void OnFixedStep() override { Write("fixed"); }
    void OnFrame() override { Write("frame"); }
    void OnLateFrame() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
};

class SceneModel : public testing::Test {
protected:
    // The world is cleared before EndRun, while the run's managers are still there for any hooks
    // that this sets off.
    void TearDown() override {
        World::Current().Clear();
        EndRun();
    }

    static void Frames(int count, double seconds = 1. / 60) {
        for (int i = 0; i < count; ++i) World::Current().Step(seconds);
    }
};

}  // namespace mivo
