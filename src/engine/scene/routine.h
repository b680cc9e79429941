// Routines: coroutines that a component owns and that resume over frames.
//
//     Routine Door::Open(float seconds) {      // parameters by value
//         co_await Seconds(seconds);
//         co_await Swing();                    // another routine, to its end
//         auto still = Until([this] { return !_moving; });
//         co_await still;                      // g++ 12 needs a capturing lambda in a named local
//     }
//     _opening = StartRoutine(Open(0.5f));     // runs at once, up to its first wait
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace mivo {

/// The moments of a frame at which routines resume.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine waits for.
struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    double gameSeconds = 0;
    double realSeconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
/// In game time, which follows the time scale. Lasts at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

/// Names a started routine. An empty handle, or one whose routine has ended, is harmless. It can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and no further.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// A routine's body. Nothing of it runs until it is started, awaited or stepped.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !_frame || _frame.done(); }
    /// For a caller that drives a routine by hand, once a frame. False once it has ended.
    bool Step();
    /// Runs on if what it waits for has come, until it waits again or `stopped` is set.
    void Advance(RoutinePhase phase, const bool& stopped);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool skip = false;
        bool await_ready() const noexcept { return skip; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    Pause await_transform(const Wait& next);
    Pause await_transform(Routine&& routine);
    Pause await_transform(const RoutineHandle& other);

    bool HasWaited(RoutinePhase phase) const;

    bool started = false;
    /// The routine being awaited; when there is none, `wait` holds, its seconds turned into deadlines.
    Routine inner;
    Wait wait;
    uint64_t waitFrame = 0;
};

}  // namespace mivo
