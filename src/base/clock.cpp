/*
 * Keeps one clock state for the process, reached through Locked, so other threads see a switch or
 * a step whole. A reading is the machine's part plus an offset: Advance moves both offsets, SetUtc
 * replaces only that of the date, and Switch starts both anew.
 */
#include "base/clock.h"

#include <ctime>
#include <mutex>

namespace mivo {
namespace {

using namespace std::chrono;

/// Unlike the standard steady clock, this goes on while the machine sleeps, so hearts refill under a closed lid.
nanoseconds SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

/// Each reading is the machine's (nothing, while virtual) plus an offset.
struct ClockState {
    std::mutex mutex;
    bool isVirtual = false;
    nanoseconds start = SinceBoot();
    nanoseconds elapsedOffset{};
    nanoseconds utcOffset{};

    nanoseconds MachineUtc() const { return isVirtual ? 0ns : system_clock::now().time_since_epoch(); }
    nanoseconds MachineElapsed() const { return isVirtual ? 0ns : SinceBoot() - start; }
};

// Built at the first call, which is therefore where the real clock's elapsed time starts.
ClockState& TheClock() {
    static ClockState state;
    return state;
}

template <class Action>
auto Locked(Action action) {
    // The mutex is not recursive, so an action must not call a Clock method.
    ClockState& state = TheClock();
    const std::scoped_lock lock(state.mutex);
    return action(state);
}

// The virtual clock's machine part is 0, so its offset is the whole date; the real clock takes an
// offset of zero and shows the system's date.
void Switch(bool isVirtual, nanoseconds utcOffset) {
    Locked([&](ClockState& state) {
        state.isVirtual = isVirtual;
        state.start = SinceBoot();
        state.elapsedOffset = {};
        state.utcOffset = utcOffset;
    });
}

}  // namespace

UtcTime Clock::UtcNow() {
    return Locked([](ClockState& state) { return UtcTime(floor<milliseconds>(state.MachineUtc() + state.utcOffset)); });
}

double Clock::Monotonic() {
    return Locked(
        [](ClockState& state) { return duration<double>(state.MachineElapsed() + state.elapsedOffset).count(); });
}

void Clock::UseVirtual(UtcTime now) {
    Switch(true, now.time_since_epoch());
}

void Clock::UseReal() {
    Switch(false, {});
}

bool Clock::IsVirtual() {
    return Locked([](ClockState& state) { return state.isVirtual; });
}

void Clock::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    const auto step = round<nanoseconds>(duration<double>(seconds));
    Locked([&](ClockState& state) {
        state.elapsedOffset += step;
        state.utcOffset += step;
    });
}

void Clock::SetUtc(UtcTime now) {
    // If the machine reads 10:00 and `now` is 12:00, the offset becomes two hours, whatever it was
    // before.
    Locked([&](ClockState& state) { state.utcOffset = now.time_since_epoch() - state.MachineUtc(); });
}

}  // namespace mivo
