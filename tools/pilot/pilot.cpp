/*
 * Runs the game one frame at a time and feeds it input. Step moves the clock and runs the frame;
 * the waits repeat it, and touches, keys, text and focus changes each end with it, so the game has
 * had a frame to react when they return. Skip and SetNetwork run no frame, so their effect shows
 * from the next Step on. Logged errors collect under a lock until TakeErrors fetches them.
 */
#include "pilot/pilot.h"

#include "base/files.h"
#include "base/http_client.h"
#include "engine/device/device.h"
#include "engine/widgets/text.h"

namespace mivo::pilot {
namespace {

constexpr double TapSeconds = 0.1;

// Rounds to the nearest frame, so 0.1 s is 6 frames even if the division lands just below 6. Less
// than half a frame gives 0.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Pilot::FrameSeconds);
}

}  // namespace

// Members are built in the order the class declares them: the listener and the virtual clock stand
// before the application starts, so errors during startup are noted as well. The error list and
// its lock are declared earlier still, since the listener writes to them.
Pilot::Pilot(const AppOptions& options)
    : _log([this](LogLevel level, std::string_view message) {
          if (level >= LogLevel::Error) NoteError(message);
      }),
      _clock(options.now.value_or(Clock::UtcNow())),
      _application(options, Program::Pilot) {
    Step();
}

void Pilot::Step() {
    if (Device::Current().IsQuitting()) throw Failure("the game has quit");
    // Must come before the clock moves, or game time would pass while a request is in flight.
    if (!HttpClient::Instance().WaitUntilSettled()) throw Failure("a request is still unanswered");
    Clock::Advance(FrameSeconds);
    _framer ? _framer(_application.GetEngine(), FrameSeconds) : _application.GetEngine().Step(FrameSeconds);
}

void Pilot::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Pilot::WaitFor(std::string_view what, const std::function<bool()>& condition, double limit) {
    // The condition is tested before each frame and once after the last. One that already holds
    // costs no frame, and a limit of 1 s allows 60 frames and 61 tests.
    for (auto frames = FramesIn(limit); !condition(); --frames) {
        if (frames <= 0) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
        Step();
    }
}

void Pilot::Until(std::string_view name, double limit) {
    const auto isShown = [name] { return IsShown(name); };
    WaitFor(name, isShown, limit);
}

// A name that was never shown counts as gone at once.
void Pilot::Gone(std::string_view name, double limit) {
    const auto isGone = [name] { return !IsShown(name); };
    WaitFor(fmt::format("{} to go", name), isGone, limit);
}

void Pilot::Skip(double seconds) {
    // What was sent before the jump must reach the server before it, too.
    HttpClient::Instance().WaitUntilSettled();
    Clock::Advance(seconds);
}

void Pilot::Tap(std::string_view name) {
    // Aims at the middle of the part that shows, so an object half off the screen is still hit.
    Tap(Require(name).visible.Center());
}

void Pilot::Tap(Vec2 position) {
    Drag(position, position, TapSeconds);
}

void Pilot::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least three frames: the touch, one move and the release. A tap of 0.1 s has 6, of which 4
    // are moves, at 0.25, 0.5, 0.75 and 1 of the way, so the finger is already at its goal when it
    // lifts.
    const auto frames = std::max<std::int64_t>(FramesIn(seconds), 3);
    Finger(TouchPhase::Began, from);
    const auto moves = frames - 2;
    for (int i = 1; i <= moves; ++i) Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / moves));
    Finger(TouchPhase::Ended, to);
}

void Pilot::Finger(TouchPhase phase, Vec2 position) {
    // Callers count y from the top, the input from the bottom. Each event gets a frame of its own.
    Device::Current().input.Post(TouchEvent{0, phase, FlipY(position)});
    Step();
}

void Pilot::Press(Key key) {
    Device::Current().input.Post(key);
    Step();
}

void Pilot::Type(std::string_view text) {
    Device::Current().input.Post(std::string(text));
    Step();
}

void Pilot::SetFocus(bool focused) {
    Device::Current().SetFocus(focused);
    Step();
}

// Sets the device's flag and the HTTP client together, so that what the game is told agrees with
// what its requests meet.
void Pilot::SetNetwork(bool reachable) {
    Device::Current().reachable = reachable;
    HttpClient::Instance().SetOffline(!reachable);
}

Sighting Pilot::Require(std::string_view name) const {
    const std::optional<Sighting> found = Find(name);
    if (!found) throw Failure(fmt::format("{} is not shown", name));
    return *found;
}

std::string Pilot::TextOf(std::string_view name) const {
    const Text* text = Require(name).object->GetComponentInChildren<Text>();
    if (!text) throw Failure(fmt::format("{} has no text", name));
    return text->GetText();
}

void Pilot::SaveScreenshot(const std::filesystem::path& file) {
    if (!WriteFileQuickly(std::filesystem::absolute(file), EncodePng(Screenshot()))) {
        throw Failure("cannot write " + file.string());
    }
}

void Pilot::NoteError(std::string_view message) {
    const std::scoped_lock lock(_errorsLock);
    _errors.emplace_back(message);
}

std::vector<std::string> Pilot::TakeErrors() {
    const std::scoped_lock lock(_errorsLock);
    // Leaves an empty list behind, so each error is handed out once.
    return std::exchange(_errors, {});
}

}  // namespace mivo::pilot
