// A player who sees every block, under its cover too, makes no mistakes, buys nothing, and plays by touch alone.
#pragma once

#include <functional>
#include <span>

#include "pilot/board_sight.h"
#include "pilot/pilot.h"

namespace mivo::pilot {

struct Pace {
    /// Before each move, beyond its two taps and the wait for the board to settle.
    double thinkingSeconds = 0;
    /// When given, it is asked before each move, once the board is ready, and its answer replaces thinkingSeconds.
    std::function<double()> thinking;
    /// When given, it is told after each move's taps.
    std::function<void()> moved;
};

struct Tally {
    int cleared = 0;
    int failed = 0;
};

// One move.

void TapCell(Pilot& pilot, Cell cell);
/// Taps what it takes: one block when a hint shows the pair, or when a hammer or slingshot is aimed.
void PlayMove(Pilot& pilot, Move move);
/// The one that does most for the goal. There must be some.
Move ChooseMove(std::span<const Move> moves);
/// What a hint shows, a good target for a hammer or slingshot, or ChooseMove. Nothing when the board offers nothing.
std::optional<Move> NextMove();

// One stage.

/// Answers tutorials until the board is ready for a move. False when the stage is won or its time is up.
bool AwaitBoard(Pilot& pilot);
/// Plays the open stage until it is over, and turns down more time. True when it is won.
bool PlayStage(Pilot& pilot, Pace pace = {});
/// For tests and tools: spends a heart and opens any stage, as the home page does the next one.
void BeginStage(Pilot& pilot, int stage);

/// From the home page and back to it until that many are cleared, waiting for hearts when it must. Throws a Failure
/// when one stage is lost over and over.
Tally PlayStages(Pilot& pilot, int count, Pace pace = {});

}  // namespace mivo::pilot
