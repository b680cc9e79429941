// Runs the real game with no display and a virtual clock, and acts on it only as a player can.
//
// Positions are window pixels from the top left. A name is as in sight.h. What cannot be done throws a Failure.
#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/device/input.h"
#include "pilot/sight.h"

namespace mivo::pilot {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Pilot {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double Patience = 60;

    /// Starts the game, and runs its first frame.
    explicit Pilot(const AppOptions& options);

    // Time. The clock stands still while a request is in flight.

    void Step();
    /// What a frame does in place of the engine's step alone, as when a benchmark times each and draws it.
    using Framer = std::function<void(Engine& engine, double seconds)>;
    void SetFramer(Framer framer) { _framer = std::move(framer); }
    void Wait(double seconds);
    /// Runs until the condition holds. `what` says what was waited for, should the limit pass first.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double limit = Patience);
    void Until(std::string_view name, double limit = Patience);
    void Gone(std::string_view name, double limit = Patience);
    /// Moves the device's and the embedded server's clocks on without running frames.
    void Skip(double seconds);

    // The hand. Whatever covers a spot gets the touch.

    void Tap(std::string_view name);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Press(Key key);
    void Type(std::string_view text);

    // The device.

    void SetFocus(bool focused);
    void SetNetwork(bool reachable);

    // The eye.

    Sighting Require(std::string_view name) const;
    /// What the named object, or else the first text shown below it, reads.
    std::string TextOf(std::string_view name) const;
    Bitmap Screenshot() { return _application.GetEngine().Screenshot(); }
    void SaveScreenshot(const std::filesystem::path& file);
    int DrawCalls() { return _application.GetEngine().DrawCalls(); }
    Engine& GetEngine() { return _application.GetEngine(); }

    /// The errors that the game has logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    void Finger(TouchPhase phase, Vec2 position);
    void NoteError(std::string_view message);

    std::mutex _errorsLock;
    std::vector<std::string> _errors;
    Framer _framer;
    LogListener _log;
    ScopedVirtualClock _clock;
    Application _application;
};

}  // namespace mivo::pilot
