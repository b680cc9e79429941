// One stage played once by one bot on a new device, and what came of it.
#pragma once

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "base/files.h"
#include "campaign/bots.h"

namespace mivo::campaign {

struct Trial {
    int stage = 1;
    std::uint64_t seed = 1;
    Bot bot = Bot::Quick;
    /// The clock is set so far ahead that it never runs out, to measure how much of it the bot needs.
    bool untimed = false;
    /// When given, the opening board is saved there as a PNG, and the stage is not played.
    Path shot;
    /// The screen in pixels; the game's own when zero.
    int width = 0, height = 0;
};

struct Outcome {
    Trial trial;
    bool won = false;
    /// The clock when play began, and how much of it was gone at the lowest. A loss has used it all.
    double clock = 0;
    double used = 0;
    /// The game time from one move to the next, on average, pauses for the board to change included.
    double secondsAMove = 0;
    /// The moves that the bot made, a pair or a shot each.
    int moves = 0;
    /// What was left of the goal (blocks, totems, virors or balloons), at the start and at the end.
    int goalAtStart = 0;
    int goalLeft = 0;
    /// Gathered on a bonus stage.
    int coins = 0;
    /// Why the trial could not be played, if it could not.
    std::string error;
};

/// Plays the trial in this process, on a device of its own under `home`, skipping the tutorials.
Outcome PlayTrial(const Trial& trial, const Path& home);

nlohmann::json ToJson(const Outcome& outcome);
/// Throws when the text is not an outcome.
Outcome OutcomeFromJson(const nlohmann::json& json);

}  // namespace mivo::campaign
