/*
 * Takes a component through its life. Refresh compares whether it should run with whether it does,
 * and calls the hooks when that changes; Finish ends it once and for good. Routines and timed
 * calls share the world's scheduler and are told apart by their call name, which is empty for
 * routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace mivo {
namespace {

// The parameters are values because the coroutine outlives the call that started it.
Routine TimedCall(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Refresh();
}

void Component::Destroy() {
    // Only queues the component, and only once however often it is called.
    if (!std::exchange(_doomed, true)) World::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_finished || !_object || !_object->IsActive()) return {};
    _hasRoutines = true;
    return World::Current()._scheduler.Start(GetLife(), std::move(routine));
}

void Component::StopAllRoutines() {
    if (!std::exchange(_hasRoutines, false)) return;
    World::Current()._scheduler.Stop(GetLife(), [](const RunningRoutine& r) { return r.callName.empty(); });
}

RoutineHandle Component::CallAfter(std::string_view name, double seconds, std::function<void()> call) {
    return World::Current()._scheduler.Start(GetLife(), TimedCall(seconds, std::move(call)),
                                             std::string(name.empty() ? "call" : name));
}

bool Component::HasTimedCall(std::string_view name) const {
    return World::Current()._scheduler.HasCall(GetLife(), name);
}

void Component::CancelTimedCalls(std::string_view name) {
    World::Current()._scheduler.Stop(
        GetLife(), [name](const RunningRoutine& r) { return name.empty() ? !r.callName.empty() : r.callName == name; });
}

void Component::Refresh() {
    if (_finished) return;
    // The flag is set before OnCreate runs, so a Refresh from within it cannot create twice.
    if (_object->IsActive() && !std::exchange(_created, true)) RunGuarded([this] { OnCreate(); });

    // Read only now: creation may have hidden the object again.
    const bool shouldRun = _enabled && _object->IsActive();
    // Disabling the component alone leaves its routines running.
    if (!_object->IsActive()) StopAllRoutines();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) World::Current().Schedule(*this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    _doomed = true;
    StopAllRoutines();
    // OnDisable comes before OnDestroy, and each runs only if its counterpart state was reached.
    if (std::exchange(_running, false)) RunGuarded([this] { OnDisable(); });
    if (_created) RunGuarded([this] { OnDestroy(); });
}

}  // namespace mivo
