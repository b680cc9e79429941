// The campaign's stage files as the tool needs them: their number, name, kind and clock, and a way to set the clock.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace mivo::campaign {

enum class Mode { Normal, Hard, Bonus };

struct StageFile {
    int number = 0;
    /// From the file's name: "little fish" for 006_little_fish.stage.
    std::string name;
    Path path;
    Mode mode = Mode::Normal;
    std::string goal = "Normal";
    int seconds = 0;
    /// The pairs that are matched to clear the board, counting every phase.
    int pairs = 0;
};

/// Every stage of the folder, in order. Throws when one cannot be read, or the numbers have a gap.
std::vector<StageFile> ReadStageFiles(const Path& folder);

/// Rewrites the file's "time:" line, and changes nothing else.
void SetClock(const StageFile& stage, int seconds);

std::string_view ModeName(Mode mode);

}  // namespace mivo::campaign
