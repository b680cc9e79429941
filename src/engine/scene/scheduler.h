// Keeps the started routines and timed calls, and resumes each when its moment comes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace mivo {

struct RunningRoutine {
    Routine body;
    Life owner;
    /// Only timed calls have one; they outlast their owner's deactivation.
    std::string callName;
    bool stopped = false;
};

/// Sixty frames of a sixtieth must make a second, whichever way the sum was rounded.
inline bool IsDue(double deadline, double now) {
    return now + 1e-6 >= deadline;
}

class Scheduler {
public:
    RoutineHandle Start(Life owner, Routine body, std::string callName = {});
    void Resume(RoutinePhase phase);
    /// Stops those of the owner's routines and calls that `which` picks.
    void Stop(Life owner, const std::function<bool(const RunningRoutine&)>& which);
    bool HasCall(Life owner, std::string_view name) const;
    /// Frees what has ended. Never called while a routine runs, so one may stop itself.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace mivo
