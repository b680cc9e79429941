// Plays many trials at once, each in a child process of this program, and tells how far it has got.
#pragma once

#include <vector>

#include "campaign/trial.h"

namespace mivo::campaign {

struct Workers {
    /// This program, which plays one trial when started with TrialArguments.
    Path program;
    /// The trials' devices and logs, made and removed here.
    Path scratch;
    int jobs = 1;
};

/// What a child is started with, after the program's path.
std::vector<std::string> TrialArguments(const Trial& trial, const Path& home);

/// In the order of the trials. A child that fails gives an outcome with an error, and the others go on.
std::vector<Outcome> PlayTrials(const std::vector<Trial>& trials, const Workers& workers);

}  // namespace mivo::campaign
