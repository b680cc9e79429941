// Sets the stages' clocks from how long the bots take with no clock, so that the casual bot's chance of a clear follows
// a rising sawtooth and the quick bot always has room to spare.
#pragma once

#include <map>

#include "campaign/stage_files.h"
#include "campaign/trial.h"

namespace mivo::campaign {

/// The casual bot's chances that the clocks aim for: of a hard stage, and of the first normal stage after a hard one
/// and the last before the next.
constexpr double HardChance = 0.45;
constexpr double EasiestChance = 0.835, HardestChance = 0.70;
/// A stage whose goal is reached in a few moves still gives half a minute: a sprint, not a blink.
constexpr double ShortestClock = 30;

/// The casual bot's chance of clearing the stage that its clock aims for; nothing for a bonus stage, whose clock is
/// left alone. The normal stages between two hard ones grow harder, and the whole campaign a little.
std::optional<double> AimedChance(const StageFile& stage, int lastStage);

/// The clock for one stage from the seconds that each bot needed on each seed.
int TunedClock(double chance, const std::vector<double>& quick, const std::vector<double>& casual, double spreadOfAll);

/// The untimed trials of the stages, to be played with both bots on each seed.
std::vector<Trial> TuningTrials(const std::vector<StageFile>& stages, const std::vector<std::uint64_t>& seeds);

/// Rewrites the clocks from the outcomes of the tuning trials, and gives the old and new clock of each changed stage.
std::map<int, std::pair<int, int>> TuneClocks(const std::vector<StageFile>& stages,
                                              const std::vector<Outcome>& outcomes);

}  // namespace mivo::campaign
