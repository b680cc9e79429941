// The frames of the real game, played by the pilot: a stage's start, a combo on the fullest board, a fling through the
// ranking, a popup's first opening, and the line of a match.
#include <fmt/format.h>

#include "bench/frame_log.h"
#include "bench/measures.h"
#include "engine/device/device.h"
#include "pilot/board_sight.h"
#include "pilot/bot.h"
#include "pilot/sight.h"
#include "pilot/way_home.h"
#include "protocol/layout.h"
#include "puzzle/manager/ingame_manager.h"
#include "server/storage/storage.h"
#include "ui/screens/ui_manager.h"

namespace mivo::bench {
namespace {

using pilot::Pilot;

/// The stage with the most blocks on its board.
constexpr int FullestStage = 270;
// Serves twice in PlayCombo: as the length at which play stops, and as the step after which the
// count is expected to start again from zero.
constexpr int ComboGoal = 20;
// In seconds, like SceneFrameGoal. The goal texts "at most 1 ms" and "at most 16 ms" are written
// out by hand in Judge and JudgeScene, so a change here must be made there too.
constexpr double WorkGoal = 0.001;
constexpr int DrawCallGoal = 30;
constexpr double WholeFrameGoal = 1.25;
constexpr double SceneFrameGoal = 0.016;
constexpr int Rivals = 1500;

// Without a member pointer the value is Game(), the update and the batches together; with one, it
// is that field alone. The order of the frames is kept, which lets JudgeScene use an index into
// the result as an index into the frames.
std::vector<double> GameWork(const std::vector<FrameTime>& frames, double FrameTime::*share = nullptr) {
    std::vector<double> work;
    work.reserve(frames.size());
    for (const FrameTime& frame : frames) work.push_back(share ? frame.*share : frame.Game());
    return work;
}

/// Where the slowest frames went, and how much of them the main thread had the core for.
std::string Shares(const std::vector<FrameTime>& frames) {
    // The frames at or above this value count as the slowest. Of 100 frames with different times,
    // the percentile is the 99th smallest, so two frames count: that one and the worst.
    const double p99 = Percentile(GameWork(frames), 0.99);
    int slow = 0, loading = 0;
    for (const FrameTime& frame : frames) {
        if (frame.Game() < p99) continue;
        ++slow;
        loading += frame.picturesLoaded > 0;
    }
    // Each p99 is taken over its own sorted shares, so the three may come from different frames
    // and need not add up to the p99 of the whole work.
    return fmt::format(
        "; p99 of the update {}, of the batches {}, of the thread's processor time {}; {} of the {} "
        "slowest frames unpacked pictures",
        Milliseconds(Percentile(GameWork(frames, &FrameTime::update), 0.99)),
        Milliseconds(Percentile(GameWork(frames, &FrameTime::batches), 0.99)),
        Milliseconds(Percentile(GameWork(frames, &FrameTime::gameProcessor), 0.99)), loading, slow);
}

int MostDrawCalls(const std::vector<FrameTime>& frames) {
    int most = 0;
    for (const FrameTime& frame : frames) most = std::max(most, frame.drawCalls);
    return most;
}

/// The game's work and its calls, and the whole frame beside a bare loop that draws the same.
Figures Judge(const std::string& scene, const std::vector<FrameTime>& frames, const Recording& recording) {
    // Needs frames that were logged with their pictures kept, since the bare loop's time stays 0
    // without them. Both callers' scenes start the log that way.
    const std::vector<double> work = GameWork(frames);
    std::vector<double> whole, bare;
    for (const FrameTime& frame : frames) {
        whole.push_back(frame.Whole());
        bare.push_back(frame.bare);
    }
    // A ratio of averages over the whole scene, not an average of the frames' ratios: 6 ms against
    // a bare 5 ms gives 1.20 and passes, 13 ms against 10 ms gives 1.30 and misses.
    const double ratio = Mean(whole) / Mean(bare);
    const double p99 = Percentile(work, 0.99);
    const int calls = MostDrawCalls(frames);
    return {
        {.what = "The game's own work in a frame: " + scene,
         .measured = fmt::format("p99 {}, median {}, worst {} over {} frames", Milliseconds(p99),
                                 Milliseconds(Percentile(work, 0.5)), Milliseconds(Percentile(work, 1)), work.size()) +
                     Shares(frames),
         .reference =
             fmt::format("the device's share: median {}", Milliseconds(Percentile(whole, 0.5) - Percentile(work, 0.5))),
         .goal = "p99 at most 1 ms",
         .reached = p99 <= WorkGoal},
        {.what = "Draw calls in a frame: " + scene,
         .measured = fmt::format("at most {}", calls),
         .reference = "",
         .goal = fmt::format("at most {}", DrawCallGoal),
         .reached = calls <= DrawCallGoal},
        {.what = "The whole frame: " + scene,
         .measured = fmt::format("{} on average ({:.2f} x)", Milliseconds(Mean(whole)), ratio),
         .reference = fmt::format("{} on average, a bare SDL loop drawing each of the {} pictures right after",
                                  Milliseconds(Mean(bare)), recording.pictures.size()),
         .goal = fmt::format("at most {:.2f} x", WholeFrameGoal),
         .reached = ratio <= WholeFrameGoal},
    };
}

// The place of the first largest value. The list must not be empty, because the caller reads a
// frame at this place; JudgeScene throws before it gets that far.
size_t Worst(const std::vector<double>& work) {
    return static_cast<size_t>(std::ranges::max_element(work) - work.begin());
}

Figure JudgeScene(const std::string& what, const std::vector<FrameTime>& frames) {
    // Without this, an empty scene would have a worst time of 0 and pass its goal unseen.
    if (frames.empty()) throw std::runtime_error("no frame was seen: " + what);
    const std::vector<double> work = GameWork(frames);
    // A share of 1 picks the last rank, so this is the maximum, and the same frame that Worst
    // finds below for its processor time.
    const double worst = Percentile(work, 1);
    return {.what = "The game's work in any one frame: " + what,
            .measured = fmt::format("worst {} of {} frames; the thread's processor time in it {}", Milliseconds(worst),
                                    frames.size(), Milliseconds(frames[Worst(work)].gameProcessor)),
            .reference = fmt::format("median {}", Milliseconds(Percentile(work, 0.5))),
            .goal = "at most 16 ms",
            .reached = worst <= SceneFrameGoal};
}

/// Rivals on the embedded server, in pairs on a stage, for a ranking that is full.
void AddRivals(const std::filesystem::path& home) {
    const auto database = server::OpenDatabase({.location = home / "server.sqlite", .syncToDisk = false});
    const auto storage = database->Connect();
    std::vector<protocol::Document> rows;
    // The division comes before the remainder: rival 1 gets stage 300, rivals 2 and 3 get 299, and
    // so on down to 1 for rivals 598 and 599, after which 600 starts at 300 again. The stage
    // therefore stays between 1 and 300. The number in the clear date is padded to four digits, so
    // all dates have the same length and differ within a pair. Odd rivals name one photo, even
    // ones another.
    for (int rival = 1; rival <= Rivals; ++rival) {
        const std::string uid = fmt::format("rival{}", rival);
        rows.push_back({protocol::RankingPath(uid),
                        {{"uid", uid},
                         {"userNickName", fmt::format("Rival {}", rival)},
                         {"lastClearStageKey", 300 - rival / 2 % 300},
                         {"clearDate", fmt::format("2027010112{:04}", rival)},
                         {"profilePhoto", rival % 2 ? "photo_cat" : "no such photo"}},
                        1});
    }
    // One transaction holds the account and all the rows, so they are stored together, with a
    // single commit for the 1500 rivals.
    storage->Begin();
    storage->AddAccount("rivals");
    storage->SaveDocuments({.id = "rivals", .sequence = 1}, "bench", rows);
    storage->Commit();
}

/// The first popup that the home page opens, from its opening until it is closed.
std::vector<FrameTime> OpenFirstPopup(Pilot& pilot, FrameLog& log) {
    // Counted before the tap, because the popup is recognised by there being more screens than
    // this, whichever screen it is.
    const size_t screens = UIManager::ShownScreens().size();
    log.Start();
    pilot.Tap("Stamina/Button_Plus");
    pilot.WaitFor(
        "a popup", [&] { return UIManager::ShownScreens().size() > screens; }, 5);
    // The log runs on after the popup counts as shown, so that the frames just after its
    // appearance are judged too.
    pilot.Wait(1);
    log.Stop();
    pilot::GoHome(pilot);
    return log.Times();
}

/// Frames from the tap on the start button until the board is ready, and then from the stage's end to home.
std::pair<std::vector<FrameTime>, std::vector<FrameTime>> PlayFirstStage(Pilot& pilot, FrameLog& log) {
    log.Start();
    pilot.Tap("Button_Start");
    pilot.Until("UI_InGamePanel");
    pilot::AwaitBoard(pilot);
    // Taken before the stage is played: the play itself is no part of either scene, and the log
    // starts afresh for the way home.
    const std::vector<FrameTime> start = log.Stop();
    pilot::PlayStage(pilot);
    log.Start();
    pilot::GoHome(pilot);
    return {start, log.Stop()};
}

struct Combo {
    std::vector<FrameTime> frames;
    Recording recording;
    int longest = 0;
};

/// Plays the fullest board as quickly as a player can, until the combo has reached its goal and its effects are over.
Combo PlayCombo(Pilot& pilot, FrameLog& log) {
    const InGameManager& stage = InGameManager::Instance();
    pilot::BeginStage(pilot, FullestStage);
    pilot::AwaitBoard(pilot);
    // Lets the board rest before the log starts, so that frames of the stage's opening do not
    // weigh on the combo's.
    pilot.Wait(1);
    Combo combo;
    log.Start(true);
    // Ends at the goal, when the board does not become ready, or after 200 matches, so a combo
    // that keeps breaking cannot hold up the run.
    for (int matches = 0; combo.longest < ComboGoal && pilot::AwaitBoard(pilot) && matches < 200; ++matches) {
        const std::optional<pilot::Move> move = pilot::NextMove();
        if (!move) break;
        // Both are read before the move, since only the change across it tells a finished combo
        // from a broken one.
        const int before = stage.comboCount(), ended = stage.accComboCount;
        pilot::PlayMove(pilot, *move);
        if (!pilot::AwaitBoard(pilot)) break;
        // The count starts again after its last step, but without adding to the combos that have ended.
        const int now = stage.comboCount();
        // With 19 before the match and 0 after it, the combo is complete if accComboCount has not
        // changed, and counts as 20. If accComboCount did change, the combo broke and the 0
        // stands, which leaves the longest as it was.
        combo.longest = std::max(combo.longest,
                                 now == 0 && before == ComboGoal - 1 && stage.accComboCount == ended ? ComboGoal : now);
    }
    pilot.Wait(1.5);
    combo.frames = log.Stop();
    // Taking the recording leaves the log's own empty, so that the fling's recording later holds
    // none of these pictures.
    combo.recording = log.TakeRecording();
    return combo;
}

/// Frames from the release of the finger on a pair's second block until its line is shown, for some pairs that are
/// not neighbours.
std::vector<int> TimeLines(Pilot& pilot) {
    std::vector<int> delays;
    for (int tries = 0; delays.size() < 5 && tries < 40 && pilot::AwaitBoard(pilot); ++tries) {
        std::optional<pilot::Move> far;
        for (const pilot::Move& move : pilot::LegalMoves()) {
            // The distance is counted in steps along rows and columns: a diagonal neighbour is 2
            // away and does not count, a cell two over and one up is 3 away and does. The last
            // such pair found is used.
            if (std::abs(move.first.x - move.second.x) + std::abs(move.first.y - move.second.y) > 2) far = move;
        }
        if (!far) {
            // No pair is far enough apart, so another match is played to change the board. This
            // uses up one of the 40 tries but adds no delay.
            pilot::PlayMove(pilot, pilot::ChooseMove(pilot::LegalMoves()));
            continue;
        }
        pilot::TapCell(pilot, far->first);
        // Only a line of this pair counts.
        if (pilot::IsShown("InGameConnectedLine/VectroLine")) continue;
        const Vec2 second = pilot::FlipY(pilot::WindowPosition(far->second));
        // The touch is posted by hand instead of through TapCell, so that the frame in which the
        // finger is released is known exactly. The two steps let the game see the press before the
        // release.
        Device::Current().input.Post(TouchEvent{0, TouchPhase::Began, second});
        pilot.Step();
        pilot.Step();
        Device::Current().input.Post(TouchEvent{0, TouchPhase::Ended, second});
        int frames = 0;
        // The first step is the frame that gets the release. A line shown after it gives 0, one
        // shown after the third step gives 2, and the search gives up at 30.
        for (pilot.Step(); !pilot::IsShown("InGameConnectedLine/VectroLine") && frames < 30; pilot.Step()) ++frames;
        delays.push_back(frames);
    }
    return delays;
}

std::vector<FrameTime> Fling(Pilot& pilot, FrameLog& log) {
    pilot.Tap("Tab_Ranking");
    pilot.Until("Grid/RankingText");
    // The log starts after this wait, so the opening of the ranking page is not judged as part of
    // the fling.
    pilot.Wait(1);
    log.Start(true);
    for (int fling = 0; fling < 6; ++fling) {
        // A quick drag over 700 units, then a wait during which the frames after the release are
        // logged as well.
        pilot.Drag({250, 1000}, {250, 300}, 0.1);
        pilot.Wait(1.5);
    }
    return log.Stop();
}

}  // namespace

Figures MeasureFrames(const Scratch& scratch) {
    const std::filesystem::path home = scratch.folder / "frames";
    // The log refers to the pilot and is declared after it, so it is destroyed first.
    Pilot pilot({.home = home, .seed = 13});
    FrameLog log(pilot);
    pilot::GoHome(pilot);
    Figures figures;

    // Has to come before the other scenes, because a popup opened earlier would no longer be
    // opening for the first time.
    figures.push_back(JudgeScene("the first opening of a popup", OpenFirstPopup(pilot, log)));
    const auto [start, back] = PlayFirstStage(pilot, log);
    figures.push_back(JudgeScene("the start of the first stage, until its board is ready", start));
    figures.push_back(JudgeScene("from its end back home: result, change of music", back));

    Combo combo = PlayCombo(pilot, log);
    // Goes on with the board that the combo left, so it must run before the stage is played to its
    // end below.
    const std::vector<int> lines = TimeLines(pilot);
    for (Figure& figure : Judge(fmt::format("the fullest board (stage {}) in a {}-combo", FullestStage, combo.longest),
                                combo.frames, combo.recording)) {
        // A combo that fell short would have been lighter work, so none of its three figures may
        // count as reached, whatever their values.
        figure.reached = figure.reached && combo.longest >= ComboGoal;
        figures.push_back(std::move(figure));
    }
    // With no pair timed, -1 keeps the goal from counting as reached; 0 would claim that the line
    // came at once.
    const int latest = lines.empty() ? -1 : *std::ranges::max_element(lines);
    figures.push_back({.what = "Release of a finger to the path line on screen",
                       .measured = latest == 0
                                       ? fmt::format("the same frame, for each of {} pairs", lines.size())
                                       : fmt::format("{} frames later at worst, of {} pairs", latest, lines.size()),
                       .reference = "",
                       .goal = "the same frame",
                       .reached = latest == 0});

    // The rest of the stage is not measured, so its frames are stepped without being drawn.
    log.SetDrawing(false);
    pilot::PlayStage(pilot);
    pilot::GoHome(pilot);
    // The rows must be stored before Fling opens the ranking tab, and drawing must be on again
    // before its log starts.
    AddRivals(home);
    log.SetDrawing(true);
    const std::vector<FrameTime> fling = Fling(pilot, log);
    const Recording flung = log.TakeRecording();
    for (Figure& figure : Judge(fmt::format("the ranking of {} in a fling", Rivals), fling, flung))
        figures.push_back(std::move(figure));
    return figures;
}

}  // namespace mivo::bench
