/*
 * Holds the started routines and gives them their turns, phase by phase. Ending takes two steps: a
 * routine that finishes, fails or is stopped is only marked, and Sweep later drops it from the
 * list, together with those whose owner is gone.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace mivo {
namespace {

void Advance(RunningRoutine& running, RoutinePhase phase) {
    if (running.stopped || !running.owner.IsAlive()) return;
    const bool sound = RunGuarded([&] { running.body.Advance(phase, running.stopped); });
    running.stopped |= !sound || running.body.IsDone();
}

}  // namespace

RoutineHandle Scheduler::Start(Life owner, Routine body, std::string callName) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(body), owner, std::move(callName)});
    _routines.push_back(running);
    // It is listed before its first turn, so Stop and HasCall find it even from within that turn.
    Advance(*running, RoutinePhase::Frame);
    return RoutineHandle(running);
}

// Goes by index, because a resumed routine may call Start and make the vector reallocate.
void Scheduler::Resume(RoutinePhase phase) {
    // Routines started from here on have had their first turn already.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) Advance(*_routines[i], phase);
}

void Scheduler::Stop(Life owner, const std::function<bool(const RunningRoutine&)>& which) {
    for (const auto& running : _routines) running->stopped |= running->owner == owner && which(*running);
}

bool Scheduler::HasCall(Life owner, std::string_view name) const {
    return std::ranges::any_of(_routines, [&](const auto& running) {
        return running->owner == owner && !running->stopped && running->callName == name;
    });
}

void Scheduler::Sweep() {
    // Held until the list is whole again, since the destructors of a routine's locals may start others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(_routines, [&](const auto& running) {
        if (!running->stopped && running->owner.IsAlive()) return false;
        ended.push_back(running);
        return true;
    });
}

}  // namespace mivo
