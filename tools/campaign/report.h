// What the trials say about each stage and about the campaign, as Markdown and as an SVG chart.
#pragma once

#include <array>
#include <map>

#include "campaign/stage_files.h"
#include "campaign/trial.h"

namespace mivo::campaign {

/// One bot on one stage, over its seeds.
struct Record {
    int played = 0;
    int won = 0;
    /// The shares of the clock that were used, a loss counting as all of it; and the seconds a move.
    double clockShare = 0;
    double secondsAMove = 0;
    int coins = 0;
    double Rate() const { return played == 0 ? 0 : static_cast<double>(won) / played; }
};

struct StageRecord {
    StageFile file;
    std::array<Record, std::size(Bots)> bots;
    const Record& Of(Bot bot) const { return bots[static_cast<int>(bot)]; }
};

/// A set of stages over which the win rates are given, such as the hard ones.
struct Band {
    std::string name;
    std::array<Record, std::size(Bots)> bots;
    int stages = 0;
};

struct Campaign {
    std::vector<StageRecord> stages;
    std::vector<std::uint64_t> seeds;
    /// The trials that could not be played, and games that logged an error.
    std::vector<std::string> errors;

    /// The first stages; the normal and the hard ones after them; the bonus stages.
    std::vector<Band> Bands() const;
};

/// Outcomes of timed trials only.
Campaign Summarise(const std::vector<StageFile>& files, const std::vector<Outcome>& outcomes,
                   std::vector<std::uint64_t> seeds);

/// The stages up to this one are the first, which nearly everyone clears.
constexpr int LastFirstStage = 14;

std::string Markdown(const Campaign& campaign, std::string_view chartFile);
std::string Chart(const Campaign& campaign);

}  // namespace mivo::campaign
