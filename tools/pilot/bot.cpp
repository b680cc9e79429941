/*
 * Plays stages by tapping what is on the screen. PlayStages goes home, waits for a heart, taps the
 * start button and hands over to PlayStage, which repeats AwaitBoard, NextMove and PlayMove until
 * AwaitBoard says that the stage is over. BeginStage opens a given stage directly, without the
 * button. Moves are ranked by how near their blocks are to goal blocks.
 */
#include "pilot/bot.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "pilot/way_home.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo::pilot {
namespace {

constexpr int MostLossesInARow = 10;
/// For a tutorial or a popup to open before it is answered.
constexpr double AnswerPause = 0.6;

bool IsAiming() {
    const E_InGameItem_Type item = RequireBoard().CurActiveItemState();
    return item == E_InGameItem_Type::Hammer || item == E_InGameItem_Type::SlingShot;
}

/// Goal blocks are worth most, and the others more the nearer they are to one.
int Worth(Cell cell) {
    // A goal block itself gets Far, and a cell whose nearest goal is 2 columns and 1 row away gets
    // Far - 3. An ability adds 1, as much as one step nearer. With no goal block distance stays
    // Far, so the worth is 0 or 1.
    constexpr int Far = 2 * CellSet::Height;
    int distance = Far;
    for (const BlockRef& other : RequireBoard().Cells()) {
        if (other->BlockInfo.Type() < E_Block_Type::Totem || other->BlockInfo.Type() == E_Block_Type::None) continue;
        distance = std::min(distance, std::abs(other->IndexX() - cell.x) + std::abs(other->IndexY() - cell.y));
    }
    const bool actsWhenCleared = RequireBoard().Cells()[cell]->BlockInfo.AbilityKey() != 0;
    return Far - distance + actsWhenCleared;
}

/// Plain blocks go first, as the hammer takes no other while there are any.
std::optional<Move> ChooseTarget() {
    // A target is a Move with the same cell twice. ChooseMove counts its worth twice, which leaves
    // the ranking as it is, and PlayMove taps it once because an item is being aimed.
    std::vector<Move> plain, special;
    const Grid<BlockRef>& cells = RequireBoard().Cells();
    for (const BlockRef& block : cells) {
        if (!block->IsClearable() || block->IsDIsable) continue;
        (IsPlainTarget(block->BlockInfo) ? plain : special).push_back({block->Index(), block->Index()});
    }
    if (plain.empty() && special.empty()) return std::nullopt;
    return ChooseMove(plain.empty() ? special : plain);
}

void WaitForHeart(Pilot& pilot) {
    if (msPlayerInfo::Instance().IsEnougthStamina()) return;
    pilot.Skip(Tuning().StaminaRefillTime);
    pilot.WaitFor("a heart", [] { return msPlayerInfo::Instance().IsEnougthStamina(); });
    GoHome(pilot);
}

}  // namespace

void TapCell(Pilot& pilot, Cell cell) {
    pilot.Tap(WindowPosition(cell));
}

void PlayMove(Pilot& pilot, Move move) {
    // The hint and the second position are read before the first tap, which may change the
    // selection or end the stage. WindowPosition throws once no stage is open.
    const std::optional<Move> hinted = HintedMove();
    const auto isInMove = [&](Cell cell) { return cell == move.first || cell == move.second; };
    // A hinted pair takes one tap, in whichever order the move names it. A move that shares just
    // one block with the hint gets both taps.
    const bool needsOneTap = IsAiming() || (hinted && isInMove(hinted->first) && isInMove(hinted->second));
    const Vec2 second = WindowPosition(move.second);
    TapCell(pilot, move.first);
    if (!needsOneTap && InGameManager::Instance().CurState() == E_Stage_State::Playing) pilot.Tap(second);
}

Move ChooseMove(std::span<const Move> moves) {
    std::vector<int> worths;
    for (const Move& move : moves) worths.push_back(Worth(move.first) + Worth(move.second));
    // Needs at least one move, which ChooseTarget and NextMove make sure of. Of equal worths the
    // first wins: 5, 9, 9 picks the second move.
    return moves[std::ranges::max_element(worths) - worths.begin()];
}

std::optional<Move> NextMove() {
    if (IsAiming()) return ChooseTarget();
    if (const std::optional<Move> hinted = HintedMove()) return hinted;
    const std::vector<Move> moves = LegalMoves();
    return moves.empty() ? std::nullopt : std::optional(ChooseMove(moves));
}

bool AwaitBoard(Pilot& pilot) {
    const InGameManager& stage = InGameManager::Instance();
    const double deadline = Clock::Monotonic() + Pilot::Patience;
    double nextAnswer = Clock::Monotonic() + AnswerPause;
    while (!IsBoardReady() || UIManager::Instance().IsShown(E_UIType::UI_TutorialPanel)) {
        const E_Stage_State state = stage.CurState();
        // Looked at before the deadline, so a finished stage isn't taken for a stuck one.
        if (state == E_Stage_State::GameOver || state == E_Stage_State::Ready || stage.RemainGameTime == 0)
            return false;
        if (Clock::Monotonic() > deadline) throw Failure(fmt::format("the stage is stuck in {}", EnumName(state)));
        pilot.Step();
        if (Clock::Monotonic() < nextAnswer) continue;
        AnswerTopScreen(pilot);
        nextAnswer = Clock::Monotonic() + AnswerPause;
    }
    return true;
}

bool PlayStage(Pilot& pilot, Pace pace) {
    const InGameManager& stage = InGameManager::Instance();
    while (AwaitBoard(pilot)) {
        const double pause = pace.thinking ? pace.thinking() : pace.thinkingSeconds;
        if (pause > 0) pilot.Wait(pause);
        // The game went on during the pause, so the board may be busy by now or the stage over.
        if (!IsBoardReady()) continue;
        const std::optional<Move> move = NextMove();
        if (!move) {
            pilot.Wait(1);
            continue;
        }
        PlayMove(pilot, *move);
        if (pace.moved) pace.moved();
    }
    // At most 100 tries of 0.6 seconds, about a minute, so a stage that stays paused can't hold
    // the bot forever.
    for (int tries = 0; stage.CurState() == E_Stage_State::Pause && tries < 100; ++tries) {
        pilot.Wait(AnswerPause);
        AnswerTopScreen(pilot);
    }
    // A Bonus stage counts as won even when its time has run out.
    return stage.RemainGameTime > 0 || stage.mapInfo_ClearType() == E_Clear_Type::Bonus;
}

void BeginStage(Pilot& pilot, int stage) {
    // The callback shares ownership, as it may come after WaitFor has given up and this function
    // has been left. An empty optional means no answer yet, and false a refusal.
    const auto answer = std::make_shared<std::optional<bool>>();
    PlayerData().GameStart(stage, [answer](const PacketPtr&, bool success) { *answer = success; });
    pilot.WaitFor("the start of a game", [&] { return answer->has_value(); });
    if (!**answer) throw Failure(fmt::format("the start of stage {} was refused", stage));
    UIManager::Instance().CloseAllPopupUI();
    InGameManager::Instance().GameStart(stage, true);
}

Tally PlayStages(Pilot& pilot, int count, Pace pace) {
    Tally tally;
    GoHome(pilot);
    for (int losses = 0; tally.cleared < count;) {
        // Read anew each time, so a lost stage is tried again. count is of cleared stages: with a
        // count of 2, win, loss, win ends the loop with 2 cleared and 1 failed.
        const int next = msPlayerInfo::Instance().Last_ClearStageKey + 1;
        if (next > Tuning().InGameMaxStageKey) break;
        WaitForHeart(pilot);
        pilot.Tap("Button_Start");
        pilot.Until("UI_InGamePanel");
        const bool isWon = PlayStage(pilot, pace);
        ++(isWon ? tally.cleared : tally.failed);
        losses = isWon ? 0 : losses + 1;
        GoHome(pilot);
        if (losses == MostLossesInARow) throw Failure(fmt::format("stage {} was lost {} times in a row", next, losses));
    }
    return tally;
}

}  // namespace mivo::pilot
