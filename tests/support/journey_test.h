// The whole game under the pilot, on a home folder of its own. An error that the game logs fails the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "base/strings.h"
#include "pilot/commands.h"
#include "support/no_errors.h"
#include "support/temp_folder.h"

namespace mivo {

class JourneyTest : public testing::Test {
    FailOnLoggedError _errors;
    TempFolder _home;
    std::optional<pilot::Pilot> _pilot;

protected:
    /// Change them before Start.
    AppOptions options{.home = _home.Root(), .seed = 1, .now = FromUnixSeconds(1'801'396'800)};

    /// Starts the game. Called again, it closes the game and reopens it on the same device, the clock going on.
    pilot::Pilot& Start() {
        Stop();
        return _pilot.emplace(options);
    }

    void Stop() {
        if (_pilot) options.now = Clock::UtcNow();
        _pilot.reset();
    }

    /// Carries out pilot commands, one a line, and gives the last answer. A failed command ends the test.
    pilot::Answer Do(std::string_view script) {
        pilot::Answer answer;
        for (const std::string_view line : Split(script, '\n')) {
            if (Trim(line).empty()) continue;
            answer = pilot::Execute(*_pilot, line);
            if (answer["ok"] != true) throw pilot::Failure(fmt::format("{}: {}", Trim(line), answer.dump()));
        }
        return answer;
    }
};

}  // namespace mivo
