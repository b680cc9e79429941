// The process's one source of time: the machine's, or a virtual one that moves only when told. Any thread may ask.
#pragma once

#include <chrono>
#include <cstdint>

namespace mivo {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline std::int64_t ToUnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}
inline std::int64_t ToUnixMilliseconds(UtcTime time) {
    return time.time_since_epoch().count();
}
inline UtcTime FromUnixSeconds(std::int64_t seconds) {
    return UtcTime(std::chrono::seconds(seconds));
}
inline UtcTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return UtcTime(std::chrono::milliseconds(milliseconds));
}

class Clock {
public:
    static UtcTime UtcNow();
    /// Seconds since the process began or the clock was last switched. Never runs backward.
    static double Monotonic();

    /// Stops time at `now`. From here on only Advance moves it.
    static void UseVirtual(UtcTime now);
    static void UseReal();
    static bool IsVirtual();

    /// Lets time pass, a frame or a week, for both readings. The real clock jumps ahead by as much.
    static void Advance(double seconds);
    /// Changes the date alone, as a person setting the device's clock does.
    static void SetUtc(UtcTime now);
};

/// A virtual clock for as long as it lives.
class ScopedVirtualClock {
public:
    explicit ScopedVirtualClock(UtcTime now) { Clock::UseVirtual(now); }
    ~ScopedVirtualClock() { Clock::UseReal(); }
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
};

}  // namespace mivo
