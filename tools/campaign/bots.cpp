#include "campaign/bots.h"

#include <algorithm>
#include <memory>

#include "base/random.h"
#include "pilot/board_sight.h"
#include "puzzle/board/player_board.h"

namespace mivo::campaign {
namespace {

/// With its two taps and the clearing, a pair takes the quick bot about a second.
constexpr double QuickThinking = 0.7;

/// The casual bot looks this long at a board with plenty to match and nothing hidden...
constexpr double CasualLeast = 2.0;
/// ...up to this much longer when a single pair is left to find...
constexpr double ScarcityDelay = 1.2;
/// ...when this many open pairs and more make finding one easy...
constexpr int EasyPairs = 6;
/// ...and up to this much longer when every face is hidden.
constexpr double HiddenDelay = 0.8;
/// Its hesitation, either way.
constexpr double Jitter = 0.25;
constexpr double CasualMost = 3.7;

double HiddenShare() {
    int faces = 0, hidden = 0;
    for (const BlockRef& block : pilot::RequireBoard().Cells()) {
        if (!block->IsClearable()) continue;
        ++faces;
        hidden += block->BlockInfo.Sub_BlockInfoData != nullptr;
    }
    return faces == 0 ? 0 : static_cast<double>(hidden) / faces;
}

}  // namespace

std::string_view BotName(Bot bot) {
    return bot == Bot::Quick ? "quick" : "casual";
}

std::optional<Bot> ParseBot(std::string_view name) {
    for (const Bot bot : Bots) {
        if (BotName(bot) == name) return bot;
    }
    return std::nullopt;
}

double CasualThinking(int openPairs, double hiddenShare, double chance) {
    const double scarcity = std::clamp(static_cast<double>(EasyPairs - openPairs) / (EasyPairs - 1), 0.0, 1.0);
    const double pause = CasualLeast + ScarcityDelay * scarcity + HiddenDelay * std::clamp(hiddenShare, 0.0, 1.0) +
                         Jitter * (2 * chance - 1);
    return std::clamp(pause, CasualLeast - Jitter, CasualMost);
}

pilot::Pace PaceOf(Bot bot, std::uint64_t seed) {
    if (bot == Bot::Quick) return {.thinkingSeconds = QuickThinking};
    auto random = std::make_shared<Random>(seed);
    return {.thinking = [random] {
        const int open = static_cast<int>(pilot::LegalMoves().size());
        return CasualThinking(open, HiddenShare(), random->Value());
    }};
}

}  // namespace mivo::campaign
