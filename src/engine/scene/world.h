// The one owner of scene objects, and the order of a frame.
#pragma once

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/scheduler.h"

namespace mivo {

/// Where the engine's other parts join a frame, which runs: Input, first frames, fixed steps, OnFrame, routines and
/// timed calls, Animation, OnLateFrame, end-of-frame routines, destruction, Layout. It is drawn after that.
enum class FramePhase { Input, Animation, Layout, Count };

class World {
public:
    /// The run's world.
    static World& Current();

    /// Runs one frame that stands for so many real seconds.
    void Step(double realSeconds);
    /// Raised once a frame, in that phase.
    Event<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }

    std::span<SceneObject* const> Roots() const { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }
    /// Every T on an active object.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const SceneObject* root : _roots) {
            if (root->IsActive()) root->CollectComponents(all, false);
        }
        return all;
    }
    template <class T>
    T* FindFirst() const {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// At the end of this frame, destroys all that is not kept across scenes and then calls `populate`.
    void ReplaceScene(std::function<void()> populate) { _populate = std::move(populate); }
    /// Destroys everything now, hooks and all. Called between frames and before EndRun, while what the hooks use is
    /// there.
    void Clear();
    bool IsClearing() const { return _clearing; }
    /// For a tree that has never been active, and that therefore nobody has seen.
    void DestroyNow(SceneObject& object) { Remove(object); }

private:
    friend class Component;
    friend class SceneObject;

    void Schedule(Component& component);
    void RunFirstFrames();
    void RunFixedSteps();
    void RunHook(bool Component::*wanted, void (Component::*hook)());
    void RunPhase(FramePhase phase);
    void SwitchScene();
    void DestroyDoomed();
    void Remove(Component& component);
    void Remove(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    /// The components that may want a per-frame hook, in the order in which they were enabled.
    std::vector<Ref<Component>> _scheduled;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    Scheduler _scheduler;
    std::array<Event<>, static_cast<size_t>(FramePhase::Count)> _phases;
    std::function<void()> _populate;
    bool _clearing = false;
};

void LogEscaped(const std::exception& error);

/// Runs game code so that a mistake in it is logged and costs only that call. False when it threw.
template <class Function>
bool RunGuarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        LogEscaped(error);
        return false;
    }
}

}  // namespace mivo
