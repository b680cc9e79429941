// From a raw rendering to a finished clip: trimmed or looped, and brought to a common loudness.
#pragma once

#include <optional>
#include <vector>

namespace mivo::pack {

/// Interleaved, in the format of the game's mix.
using Samples = std::vector<float>;

/// Without silence at either end, faded out by `longest` seconds if given, and `level` decibels from the usual
/// loudness. Like the next, it throws std::runtime_error for a rendering that is silent.
Samples MasterEffect(Samples samples, float level, std::optional<double> longest);

/// Exactly `seconds` long, with what rings on past the end laid over the beginning, as the next round would hear it.
/// Throws when the rendering is plainly of another length.
Samples MasterLoop(Samples samples, float level, double seconds);

}  // namespace mivo::pack
