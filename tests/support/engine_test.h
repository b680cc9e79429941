// A run of the engine with no window, a virtual clock and a fixed seed, stepped by hand.
// The graphics device is opened only if the test asks for a Screenshot.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "base/clock.h"
#include "base/http_client.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/no_errors.h"
#include "support/temp_folder.h"

namespace mivo {

class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;
    enum class Content { None, Packed };

    explicit EngineTest(Content content = Content::None)
        : _settings{.home = _home.Root(), .seed = 1, .mountsContent = content == Content::Packed} {
        Restart();
    }

    /// Ends the run and starts another on the same home folder.
    void Restart() {
        _engine.reset();
        _engine.emplace(_settings);
    }

    /// The clock waits for the requests in flight.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            HttpClient::Instance().WaitUntilSettled();
            Clock::Advance(FrameSeconds);
            _engine->Step(FrameSeconds);
        }
    }
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// One frame in which a finger does this, at a point of the world.
    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        Device::Current().input.Post(TouchEvent{finger, phase, View::Current().WorldToScreen(point)});
        Step();
    }
    void Tap(Vec2 point) { Drag(point, point, 1); }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
        Finger(TouchPhase::Ended, to);
    }

    Bitmap Screenshot() { return _engine->Screenshot(); }
    Engine& GetEngine() { return *_engine; }
    const TempFolder& Home() const { return _home; }

private:
    FailOnLoggedError _errors;
    ScopedVirtualClock _clock{FromUnixSeconds(1'801'396'800)};
    TempFolder _home;
    EngineSettings _settings;
    std::optional<Engine> _engine;
};

/// The same with the built-in content mounted.
class ContentTest : public EngineTest {
protected:
    ContentTest() : EngineTest(Content::Packed) {}
};

}  // namespace mivo
