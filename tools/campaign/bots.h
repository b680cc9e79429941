// The two players the campaign is measured with. Neither buys or uses an item; both see every face and never err, and
// differ only in how long they look before each move.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pilot/bot.h"

namespace mivo::campaign {

enum class Bot {
    /// About a second a pair: a player who knows the game well.
    Quick,
    /// Two to four seconds a pair, longer when few pairs are open or faces are hidden.
    Casual,
};

constexpr Bot Bots[] = {Bot::Quick, Bot::Casual};

std::string_view BotName(Bot bot);
std::optional<Bot> ParseBot(std::string_view name);

/// The casual bot's pause before a move, in seconds, from what the board shows: the pairs that could be matched now,
/// and the share of faces that a cover hides. `chance` is from 0 to 1.
double CasualThinking(int openPairs, double hiddenShare, double chance);

/// How the bot paces its moves on the board that is open. `seed` makes the casual bot's hesitation repeat.
pilot::Pace PaceOf(Bot bot, std::uint64_t seed);

}  // namespace mivo::campaign
