#include "campaign/tuning.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "campaign/report.h"

namespace mivo::campaign {
namespace {

/// How much harder the last stages are than the first after the first stages, at the same place in the sawtooth.
constexpr double Drift = 0.05;
constexpr int HardEvery = 5;
/// The first stages are to be cleared by nearly everyone: the slowest of the casual bot's tries, and more.
constexpr double FirstStagesRoom = 1.25;
/// Beyond the quick bot's slowest try.
constexpr double QuickRoom = 1.3;
constexpr double LeastRoomSeconds = 4;

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Deviation(const std::vector<double>& values) {
    const double mean = Mean(values);
    double sum = 0;
    for (const double value : values) sum += (value - mean) * (value - mean);
    return values.size() < 2 ? 0 : std::sqrt(sum / static_cast<double>(values.size() - 1));
}

/// The point of the standard normal distribution below which the share lies, by bisection of the error function.
double NormalQuantile(double share) {
    double low = -6, high = 6;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (0.5 * std::erfc(-middle / std::sqrt(2.0)) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

std::optional<double> AimedChance(const StageFile& stage, int lastStage) {
    if (stage.mode == Mode::Bonus) return std::nullopt;
    if (stage.number <= LastFirstStage) return 1.0;
    const double along = std::clamp(
        static_cast<double>(stage.number - LastFirstStage) / std::max(lastStage - LastFirstStage, 1), 0.0, 1.0);
    if (stage.mode == Mode::Hard) return HardChance - Drift * along / 2;
    // The first hard stage comes right after the first stages.
    const int sinceHard = (stage.number - LastFirstStage - 2) % HardEvery;
    const double rise = static_cast<double>(sinceHard) / (HardEvery - 2);
    return EasiestChance + (HardestChance - EasiestChance) * std::clamp(rise, 0.0, 1.0) - Drift * along;
}

int TunedClock(double chance, const std::vector<double>& quick, const std::vector<double>& casual, double spreadOfAll) {
    const double quickNeeds = std::ranges::max(quick) * QuickRoom + LeastRoomSeconds;
    double clock = 0;
    if (chance >= 1) {
        clock = std::ranges::max(casual) * FirstStagesRoom + LeastRoomSeconds;
    } else {
        // The stage's own spread, from few seeds, leans on that of the whole campaign.
        const double mean = Mean(casual);
        const double own = Deviation(casual);
        const double spread = std::sqrt((own * own + std::pow(spreadOfAll * mean, 2)) / 2);
        clock = mean + NormalQuantile(chance) * spread;
    }
    return static_cast<int>(std::ceil(std::max({clock, quickNeeds, ShortestClock})));
}

std::vector<Trial> TuningTrials(const std::vector<StageFile>& stages, const std::vector<std::uint64_t>& seeds) {
    std::vector<Trial> trials;
    for (const StageFile& stage : stages) {
        if (stage.mode == Mode::Bonus) continue;
        for (const std::uint64_t seed : seeds) {
            for (const Bot bot : Bots)
                trials.push_back({.stage = stage.number, .seed = seed, .bot = bot, .untimed = true});
        }
    }
    return trials;
}

std::map<int, std::pair<int, int>> TuneClocks(const std::vector<StageFile>& stages,
                                              const std::vector<Outcome>& outcomes) {
    std::map<int, std::array<std::vector<double>, std::size(Bots)>> needs;
    for (const Outcome& outcome : outcomes) {
        if (!outcome.won || !outcome.error.empty() || !outcome.trial.untimed) continue;
        needs[outcome.trial.stage][static_cast<int>(outcome.trial.bot)].push_back(outcome.used);
    }
    // How much the casual bot's time varies from seed to seed, as a share of its mean, over the whole campaign.
    double spreads = 0;
    int measured = 0;
    for (const auto& [stage, times] : needs) {
        const std::vector<double>& casual = times[static_cast<int>(Bot::Casual)];
        if (casual.size() < 2) continue;
        spreads += Deviation(casual) / Mean(casual);
        ++measured;
    }
    const double spreadOfAll = measured == 0 ? 0 : spreads / measured;

    std::map<int, std::pair<int, int>> changes;
    for (const StageFile& stage : stages) {
        const std::optional<double> chance = AimedChance(stage, stages.back().number);
        const auto times = needs.find(stage.number);
        if (!chance || times == needs.end()) continue;
        const auto& [quick, casual] = times->second;
        if (quick.empty() || casual.empty()) continue;
        int clock = TunedClock(*chance, quick, casual, spreadOfAll);
        // The first stages keep a clock more generous than they need, for a newcomer still finding the way around.
        if (*chance >= 1) clock = std::max(clock, stage.seconds);
        if (clock == stage.seconds) continue;
        SetClock(stage, clock);
        changes[stage.number] = {stage.seconds, clock};
    }
    return changes;
}

}  // namespace mivo::campaign
