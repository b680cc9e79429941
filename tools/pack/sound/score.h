// A score in ABC notation, and the MP3 file that is made of it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/bytes.h"

namespace mivo::pack {

struct ScoreError : std::runtime_error {
    ScoreError(int atLine, const std::string& message) : std::runtime_error(message), line(atLine) {}

    int line;
};

/// What a score's "%mivo name=value ..." lines say.
struct ScoreSettings {
    /// loop=BEATS, of the tempo in "Q:". It makes the score music.
    std::optional<double> loopSeconds;
    /// length=SECONDS: an effect has faded out by then.
    std::optional<double> length;
    /// level=DECIBELS, from the usual loudness.
    float level = 0;
};

/// These two throw ScoreError for a mistake on a line, and std::runtime_error for any other.
ScoreSettings ReadScoreSettings(std::string_view score);
Bytes RenderScore(std::string_view score);

}  // namespace mivo::pack
