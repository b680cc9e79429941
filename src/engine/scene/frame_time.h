// The frame's view of time, in seconds. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace mivo::Time {

constexpr float FixedDelta = 0.02f;
/// The most that one frame adds to game time, so that after a stall tweens and routines go on rather than leap ahead.
constexpr double LongestFrame = 1.0 / 3;

/// The game time that this frame stands for; during a fixed step, that step's.
float Delta();
float RealDelta();
/// Since the run began, as of the start of this frame.
double Now();
double RealNow();
uint64_t FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace mivo::Time
