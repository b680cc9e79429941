/*
 * Runs a frame as a fixed sequence of phases, after moving the clock on. Enabled components sit in
 * one scheduled list, which the hook loops walk by index and which is pruned only after the last
 * phase. Objects and components doomed in the meantime are collected, and DestroyDoomed later runs
 * their last hooks and frees them.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "base/log.h"
#include "base/per_run.h"

namespace mivo {
namespace {

struct FrameClock {
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    uint64_t frameCount = 0;
};

FrameClock& TheClock() {
    return PerRun<FrameClock>();
}

void AdvanceClock(double realSeconds) {
    FrameClock& clock = TheClock();
    // The cap applies to game time only: after a long stall realNow takes in the whole gap, while
    // now advances by at most LongestFrame times the scale.
    const double gameSeconds = std::min(realSeconds, Time::LongestFrame) * clock.scale;
    clock.now += gameSeconds;
    clock.realNow += realSeconds;
    clock.delta = static_cast<float>(gameSeconds);
    clock.realDelta = static_cast<float>(realSeconds);
    ++clock.frameCount;
}

}  // namespace

float Time::Delta() {
    return TheClock().delta;
}

float Time::RealDelta() {
    return TheClock().realDelta;
}

double Time::Now() {
    return TheClock().now;
}

double Time::RealNow() {
    return TheClock().realNow;
}

uint64_t Time::FrameCount() {
    return TheClock().frameCount;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.f);
}

void LogEscaped(const std::exception& error) {
    LogError("A call was abandoned: {}", error.what());
}

World& World::Current() {
    return PerRun<World>();
}

void World::Step(double realSeconds) {
    AdvanceClock(realSeconds);
    RunPhase(FramePhase::Input);
    RunFirstFrames();
    RunFixedSteps();
    RunHook(&Component::_hasFrame, &Component::OnFrame);
    _scheduler.Resume(RoutinePhase::Frame);
    // Components enabled since the first call get their first frame here, ahead of OnLateFrame.
    // RunHook skips those that have not started.
    RunFirstFrames();
    RunPhase(FramePhase::Animation);
    RunHook(&Component::_hasLateFrame, &Component::OnLateFrame);
    _scheduler.Resume(RoutinePhase::EndOfFrame);
    DestroyDoomed();
    SwitchScene();
    RunPhase(FramePhase::Layout);

    // The loops above hold indices into the list, so it shrinks only here. A component that has
    // not started stays for its first frame in the next step; one that is dropped has its flag
    // cleared so that Schedule can add it again.
    std::erase_if(_scheduled, [](Component* c) {
        if (!c) return true;
        c->_scheduled = c->_running && (!c->_started || c->_hasFixedStep || c->_hasFrame || c->_hasLateFrame);
        return !c->_scheduled;
    });
}

void World::Schedule(Component& component) {
    if (!std::exchange(component._scheduled, true)) _scheduled.emplace_back(&component);
}

// The loops below go by index, because a hook may enable more components.
void World::RunFirstFrames() {
    for (size_t i = 0; i < _scheduled.size(); ++i) {
        Component* c = _scheduled[i];
        // The flag is set before the call, so a first frame that throws is not repeated.
        if (c && c->_running && !std::exchange(c->_started, true)) RunGuarded([c] { c->OnFirstFrame(); });
    }
}

void World::RunHook(bool Component::*wanted, void (Component::*hook)()) {
    for (size_t i = 0; i < _scheduled.size(); ++i) {
        Component* c = _scheduled[i];
        if (c && c->_running && c->_started && c->*wanted) RunGuarded([=] { (c->*hook)(); });
    }
}

void World::RunFixedSteps() {
    FrameClock& clock = TheClock();
    // Time::Delta reads as FixedDelta inside the fixed steps and is put back afterwards. Time
    // short of a whole step is left for later frames, so a frame may run no step or several.
    const float frameDelta = std::exchange(clock.delta, Time::FixedDelta);
    while (IsDue(clock.fixedNow + Time::FixedDelta, clock.now)) {
        clock.fixedNow += Time::FixedDelta;
        RunHook(&Component::_hasFixedStep, &Component::OnFixedStep);
        _scheduler.Resume(RoutinePhase::FixedStep);
    }
    clock.delta = frameDelta;
}

void World::RunPhase(FramePhase phase) {
    RunGuarded([&] { On(phase).Raise(); });
}

void World::SwitchScene() {
    if (!_populate) return;
    for (SceneObject* root : _roots) {
        if (!root->_kept) root->Destroy();
    }
    DestroyDoomed();
    // The function is taken out before it runs, so it may itself ask for another scene, which then
    // replaces this one a frame later.
    RunGuarded(std::exchange(_populate, nullptr));
}

void World::Clear() {
    _clearing = true;
    _populate = nullptr;
    while (!_roots.empty()) {
        for (SceneObject* root : _roots) root->Destroy();
        DestroyDoomed();
    }
    _clearing = false;
}

void World::DestroyDoomed() {
    // Hooks may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object) Remove(*object);
        }
    }
    _scheduler.Sweep();
}

void World::Remove(Component& component) {
    // Erasing from the object's list may drop the last other owner; this one keeps the component
    // alive until the end.
    const auto held = component.shared_from_this();
    component.Finish();
    std::erase(component.Object()._components, held);
    component.Expire();
    component._object = nullptr;
}

void World::Remove(SceneObject& object) {
    // Every hook runs while the whole tree still stands. One that adds to the tree earns another round.
    for (bool settled = false; !settled;) {
        settled = true;
        for (Component* component : object.GetComponentsInChildren<Component>(true)) {
            // Read before Finish, so a round that meets anything unfinished is followed by
            // another. The check below leaves out a component whose object an earlier hook has
            // moved out of the tree.
            settled &= component->_finished;
            if (component->Object().IsWithin(object)) component->Finish();
        }
    }
    std::erase(object.Siblings(), &object);
    Free(object);
}

void World::Free(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) Free(*child);
    for (const auto& component : object._components) component->Expire();

    // The last object fills the gap and its index must follow: freeing index 1 of 5 moves object 4
    // to slot 1. The freed object is destroyed on return, when the list is consistent again.
    const size_t index = object._index;
    std::swap(_objects[index], _objects.back());
    _objects[index]->_index = index;
    const auto freed = std::move(_objects.back());
    _objects.pop_back();
}

}  // namespace mivo
