/*
 * Plays one stage with a bot inside this process, measures how it went, and carries the result
 * across processes as JSON. The pilot first brings the game home and into the stage; PlayStage
 * then drives the moves, while the callbacks in its pace watch the clock, the goal and the time
 * between moves. The game is reached through singletons, so the measuring reads the very clock
 * that the stage runs on. ReadOutcome in the runner turns the JSON back into an outcome.
 */
#include "campaign/trial.h"

#include <algorithm>

#include "pilot/board_sight.h"
#include "pilot/way_home.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/tutorial/tutorial_manager.h"

namespace mivo::campaign {
namespace {

/// An untimed clock is topped up whenever it falls below the first, by the second. It stays small, as a large float
/// would lose part of each frame's second.
constexpr float TopUpBelow = 30, TopUpSeconds = 60;
// In seconds, from the board being ready to the screenshot.
constexpr double ShotDelay = 1.5;
/// A Saturday noon, so that every trial sees the same calendar.
constexpr std::int64_t StartTime = 1'801'396'800;

}  // namespace

Outcome PlayTrial(const Trial& trial, const Path& home) {
    AppOptions options{.home = home, .seed = trial.seed, .now = FromUnixSeconds(StartTime)};
    if (trial.width > 0 && trial.height > 0) options.size = Vec2(trial.width, trial.height);
    pilot::Pilot player(options);
    pilot::GoHome(player);
    // Comes before the stage begins, so that no tutorial is registered when it starts.
    TutorialManager::Instance().Register({});
    pilot::BeginStage(player, trial.stage);
    InGameManager& stage = InGameManager::Instance();
    player.WaitFor("the stage", [&] { return stage.CurState() == E_Stage_State::Playing; });

    Outcome outcome{.trial = trial, .clock = stage.RemainGameTime};
    if (!trial.shot.empty()) {
        player.WaitFor("the board", pilot::IsBoardReady);
        // The blocks turn their faces up as play begins.
        player.Wait(ShotDelay);
        player.SaveScreenshot(trial.shot);
        return outcome;
    }
    double added = 0;
    double firstMove = 0, lastMove = 0;
    // The most of the clock that has gone at any move, counting what was topped up.
    const auto noteClock = [&] {
        // A clock of 100 down to 29 has used 71; topped up to 89 with 60 added, then down to 50,
        // it has used 100 + 60 - 50 = 110. The clock and the added time must rise together, or
        // this sum would jump.
        outcome.used = std::max<double>(outcome.used, outcome.clock + added - stage.RemainGameTime);
        if (trial.untimed && stage.RemainGameTime < TopUpBelow) {
            stage.RemainGameTime += TopUpSeconds;
            added += TopUpSeconds;
        }
    };
    outcome.goalAtStart = pilot::RequireBoard()._GetGoalCount();

    // Seed 2 on stage 14 gives 2014, so stages under one seed differ, while both bots get the same
    // number for the same trial.
    const pilot::Pace bot = PaceOf(trial.bot, trial.seed * 1000 + trial.stage);
    const pilot::Pace pace{.thinking =
                               [&] {
                                   // Runs whenever the bot is asked how long to think, and counts
                                   // that as a move. The goal is therefore the one seen before the
                                   // latest move, which is what a loss reports.
                                   noteClock();
                                   outcome.goalLeft = pilot::RequireBoard()._GetGoalCount();
                                   lastMove = Clock::Monotonic();
                                   if (outcome.moves++ == 0) firstMove = lastMove;
                                   return bot.thinking ? bot.thinking() : bot.thinkingSeconds;
                               },
                           .moved = noteClock};
    outcome.won = pilot::PlayStage(player, pace);
    // Three moves have two gaps: at 10, 12 and 16 s the mean is (16 - 10) / 2 = 3 s. A single move
    // leaves 0.
    if (outcome.moves > 1) outcome.secondsAMove = (lastMove - firstMove) / (outcome.moves - 1);
    // Replaces what was measured, also in an untimed trial, where the top-ups are then left out.
    if (!outcome.won) outcome.used = outcome.clock;
    if (outcome.won) outcome.goalLeft = 0;
    outcome.coins = stage.acquiredCoinBlockCoin;
    // Only the first error is kept, and the win stands beside it; TuneClocks skips an outcome with
    // an error even if it was won.
    if (const std::vector<std::string> errors = player.TakeErrors(); !errors.empty()) outcome.error = errors.front();
    return outcome;
}

// The keys must match those in OutcomeFromJson. The screenshot path and screen size are not
// carried, so they come back as defaults.
nlohmann::json ToJson(const Outcome& outcome) {
    return {{"stage", outcome.trial.stage},
            {"seed", outcome.trial.seed},
            {"bot", BotName(outcome.trial.bot)},
            {"untimed", outcome.trial.untimed},
            {"won", outcome.won},
            {"clock", outcome.clock},
            {"used", outcome.used},
            {"seconds_a_move", outcome.secondsAMove},
            {"moves", outcome.moves},
            {"goal_at_start", outcome.goalAtStart},
            {"goal_left", outcome.goalLeft},
            {"coins", outcome.coins},
            {"error", outcome.error}};
}

// A missing key or a value of the wrong type throws from the JSON library, and ReadOutcome turns
// that into the trial's error.
Outcome OutcomeFromJson(const nlohmann::json& json) {
    const std::optional<Bot> bot = ParseBot(json.at("bot").get<std::string>());
    if (!bot) throw std::runtime_error("an outcome names no known bot");
    return {.trial = {.stage = json.at("stage"), .seed = json.at("seed"), .bot = *bot, .untimed = json.at("untimed")},
            .won = json.at("won"),
            .clock = json.at("clock"),
            .used = json.at("used"),
            .secondsAMove = json.at("seconds_a_move"),
            .moves = json.at("moves"),
            .goalAtStart = json.at("goal_at_start"),
            .goalLeft = json.at("goal_left"),
            .coins = json.at("coins"),
            .error = json.at("error")};
}

}  // namespace mivo::campaign
