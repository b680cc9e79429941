// The base of all behaviour in a scene, and the hooks through which the engine runs it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace mivo {

class DrawNode;

/// The hooks, in order: OnCreate when its object is first active; OnEnable and OnDisable at once, whenever it starts
/// and stops running; OnFirstFrame before its first frame; each frame OnFixedStep, OnFrame and OnLateFrame while it
/// runs; OnDestroy at the end of the frame in which it was destroyed, if it was ever created.
/// When a whole tree comes alive, parents go before children and each component is created and enabled in one go.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Declares the fields that templates set and the children that are bound. An override calls its base first.
    virtual void Describe(Fields&) {}

    /// A component that is kept after its destruction, through shared_from_this, has no object to give.
    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    template <class T>
    T* GetComponent() const {
        return _object->template GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Removes it from its object at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    /// Runs up to the first wait now. It stops when the object is deactivated or this is destroyed; on an inactive
    /// object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after a while of game time, even if the object has become inactive meanwhile.
    RoutineHandle CallAfter(std::string_view name, double seconds, std::function<void()> call);
    bool HasTimedCall(std::string_view name) const;
    /// Cancels the timed calls of that name, or all of them.
    void CancelTimedCalls(std::string_view name = {});

    /// Offers an operation by name, for the events of animations. False when this has none of that name.
    virtual bool CallByName(std::string_view /*operation*/, std::string_view /*argument*/) { return false; }

    /// Itself, if it takes part in drawing. Asked of every component in every frame, where a dynamic cast would show.
    virtual DrawNode* AsDrawNode() { return nullptr; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // These three are overridden but never called from an override: reaching one of these bodies tells the world
    // that the component has no use for the hook, which is then not run again.
    virtual void OnFixedStep() { _hasFixedStep = false; }
    virtual void OnFrame() { _hasFrame = false; }
    virtual void OnLateFrame() { _hasLateFrame = false; }

    /// Runs whichever hooks bring it in line with its own flag and its object's activity.
    void Refresh();
    void Finish();

    Ref<SceneObject> _object;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _finished = false;
    bool _scheduled = false;
    bool _hasRoutines = false;
    bool _hasFixedStep = true;
    bool _hasFrame = true;
    bool _hasLateFrame = true;
};

}  // namespace mivo
