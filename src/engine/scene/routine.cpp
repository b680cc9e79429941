/*
 * Makes the waits a routine can await and drives its coroutine frame through them. Each co_await
 * passes through await_transform, which leaves a wait or an inner routine in the promise; Advance
 * later reads these to decide whether to resume. An awaited routine is advanced by the one that
 * awaits it, so only the outermost needs a caller.
 */
#include "engine/scene/routine.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/scheduler.h"

namespace mivo {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait FixedStep() {
    return {.phase = RoutinePhase::FixedStep};
}

Wait Seconds(double seconds) {
    return {.gameSeconds = seconds};
}

Wait RealSeconds(double seconds) {
    return {.realSeconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() {
    if (const auto running = std::exchange(_running, {}).lock()) running->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The previous frame is destroyed on return, when _frame already holds the new one. Moving a
    // routine onto itself keeps its frame.
    Routine old(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Step() {
    const bool stopped = false;
    Advance(RoutinePhase::Frame, stopped);
    return !IsDone();
}

void Routine::Advance(RoutinePhase phase, const bool& stopped) {
    if (IsDone()) return;
    promise_type& promise = _frame.promise();
    if (promise.started && !promise.inner._frame && !promise.HasWaited(phase)) return;
    promise.started = true;
    do {
        promise.inner.Advance(phase, stopped);
        if (stopped || !promise.inner.IsDone()) return;
        // Emptied before resuming, since a finished inner routine left here would keep the loop
        // going past the body's next wait.
        promise.inner = {};
        _frame.resume();
    } while (!stopped && !_frame.done() && promise.inner._frame);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // Seconds become deadlines: Seconds(0.5) awaited at game time 10 is due at 10.5.
    wait.gameSeconds += Time::Now();
    wait.realSeconds += Time::RealNow();
    waitFrame = Time::FrameCount();
    return {.skip = wait.condition && wait.condition()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
    if (routine.IsDone()) return {.skip = true};
    inner = std::move(routine);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

bool Routine::promise_type::HasWaited(RoutinePhase phase) const {
    if (phase != wait.phase) return false;
    // Outside the Frame phase neither deadlines nor conditions count; the next turn of that phase
    // is enough.
    if (phase != RoutinePhase::Frame) return true;
    return Time::FrameCount() > waitFrame && IsDue(wait.gameSeconds, Time::Now()) &&
           IsDue(wait.realSeconds, Time::RealNow()) && (!wait.condition || wait.condition());
}

}  // namespace mivo
