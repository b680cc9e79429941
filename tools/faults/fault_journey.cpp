#include "faults/fault_journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <condition_variable>
#include <set>

#include "base/clock.h"
#include "base/strings.h"
#include "engine/device/folders.h"
#include "pilot/commands.h"

namespace mivo::faults {
namespace {

namespace fs = std::filesystem;

/// Waits for it to appear and come to rest, then taps it and lets what follows begin.
std::string Press(std::string_view name) {
    return fmt::format("until {0} 20\nwait 0.6\ntap {0}\nwait 0.6\n", name);
}

std::string Dismiss() {
    return "until UI_CommonPopup_SystemMessageBox 20\nwait 0.6\n" + Press("Button_OK");
}

struct Step {
    std::string name;
    /// Pilot commands, and "restart", which closes the game and opens it again.
    std::string script;
};

/// Nine stages cleared: the tenth brings the level's reward box.
constexpr std::string_view Opening = "home\nplay 9";

std::vector<Step> Steps() {
    return {
        {"start", "home"},
        {"play", "play 1"},
        {"claim", Press("LevelRewardBox/Box") + Press("Button_Receive") +
                      "until RewardContent/Text_Amount 20\nback\nwait 3\nhome"},
        {"buy coins", "tap Tab_Shop\nwait 1.5\n" + Press("UI_MainPopup_ShopItem_3/Button_CashBuy") +
                          Press("Button_Yes") + Press("Sandbox_Purchase/Button_Buy") + Dismiss()},
        {"buy hints", Press("Button_MoveCoin") + Press("UI_MainPopup_ShopItem_2/Button_CoinBuy") + Press("Button_Yes") +
                          Dismiss() + "tap Tab_Home\nwait 1.5\nhome"},
        {"play again", "play 1"},
        {"restart", "restart\nhome"},
    };
}

/// The faults that take turns, and how many variants make one round of them.
constexpr Fault Faults[] = {Fault::DropRequest, Fault::DropAnswer,       Fault::Delay,       Fault::Repeat,
                            Fault::KillGame,    Fault::KillGameAnswered, Fault::KillServer,  Fault::NetworkGone,
                            Fault::DiskFull,    Fault::ClockBack,        Fault::ClockForward};

/// The hearts' item, by its key in the game data.
constexpr std::string_view Hearts = "3";

/// Throws when the game has no player to show.
Holdings Read(const pilot::Answer& player) {
    if (player.at("ok") != true) throw std::runtime_error(player.at("error").get<std::string>());
    Holdings holdings{.stage = player.at("stage"), .coins = player.at("coins")};
    for (const auto& [key, count] : player.at("items").items()) holdings.items[key] = count;
    return holdings;
}

void CopyFolder(const Path& from, const Path& to) {
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
}

/// Whether `value` lies between the two, whichever is larger.
template <class T>
bool Between(T value, T one, T other) {
    return std::min(one, other) <= value && value <= std::max(one, other);
}

}  // namespace

std::string Describe(const Holdings& holdings) {
    return fmt::format("stage {}, {} coins, items {}", holdings.stage, holdings.coins, holdings.items);
}

/// The game's server, as a program of its own that can be killed. A child process dies with the thread that started
/// it, so one thread of this class's own starts them all, whoever asks.
class FaultJourney::Server {
public:
    explicit Server(Path folder) : _folder(std::move(folder)) {
        fs::create_directories(_folder);
        _starter = std::thread([this] { StartEachAsked(); });
        Kill();
    }

    ~Server() {
        {
            const std::lock_guard lock(_mutex);
            _ending = true;
        }
        _changed.notify_all();
        _starter.join();
    }

    int Port() const { return _port; }

    /// At once, as a crash or a power cut would; then it starts again on the same port.
    void Kill() {
        std::unique_lock lock(_mutex);
        const int wanted = ++_asked;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _started >= wanted; });
        if (!_error.empty()) throw std::runtime_error(_error);
    }

private:
    void StartEachAsked() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return _ending || _started < _asked; });
            _process.reset();
            if (_ending) return;
            try {
                _process.emplace(load::ChildProcess::Launch{
                    .arguments = {(ProgramFolder().parent_path() / "bin" / "mivo-server").string(), "--listen",
                                  fmt::format("127.0.0.1:{}", _port), "--database", (_folder / "server.db").string(),
                                  "--content", (ContentFolder() / "host").string(), "--listen-time", "2"},
                    .log = _folder / fmt::format("server-{}.log", _asked)});
                _port = std::stoi(_process->AwaitLine("Listening on http://127.0.0.1:"));
            } catch (const std::exception& error) {
                _error = error.what();
            }
            _started = _asked;
            _changed.notify_all();
        }
    }

    Path _folder;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _asked = 0;
    int _started = 0;
    bool _ending = false;
    std::string _error;
    std::atomic<int> _port = 0;
    std::optional<load::ChildProcess> _process;
    std::thread _starter;
};

/// What one journey came to.
struct FaultJourney::Played {
    /// Before the first step, and after each step that was seen through.
    std::vector<Holdings> shown;
    int requests = 0;
    std::string hit;
    bool killed = false;
    std::string stoppedBy;
    std::vector<std::string> logged;
    bool reachedHome = false;
    Holdings after;
};

FaultJourney::FaultJourney(Path folder, std::uint64_t seed) : _folder(std::move(folder)), _seed(seed) {
    // The opening, once: a device nine stages in, and its server's database.
    const Path opening = _folder / "opening";
    fs::remove_all(opening);
    {
        Server server(opening);
        Proxy proxy(server.Port(), {}, {});
        pilot::Pilot game(
            {.home = opening / "device", .server = proxy.Url(), .seed = _seed, .now = FromUnixSeconds(1'801'396'800)});
        for (const std::string_view line : Split(Opening, '\n')) {
            const pilot::Answer answer = pilot::Execute(game, line);
            if (answer["ok"] != true) throw std::runtime_error(fmt::format("The opening failed: {}", answer.dump()));
        }
        _opening = Read(pilot::Execute(game, "player"));
    }
    for (int time = 0; time < 2; ++time) {
        Played played = Play({}, _folder / "reference");
        if (!played.stoppedBy.empty() || !played.logged.empty() || !played.reachedHome) {
            throw std::runtime_error(
                fmt::format("The journey fails without a fault: {} {}", played.stoppedBy, played.logged));
        }
        if (time == 1 && played.shown != _reference) {
            throw std::runtime_error("Two journeys without a fault differ, so no fault can be judged");
        }
        _reference = std::move(played.shown);
        _requests = played.requests;
    }
}

Plan FaultJourney::PlanOf(int variant) const {
    const int round = variant / static_cast<int>(std::size(Faults));
    const Fault fault = Faults[variant % std::size(Faults)];
    // A step of a prime size walks every point before it repeats one, and each fault starts elsewhere.
    const int at = (round * 37 + static_cast<int>(fault) * 11) % std::max(1, _requests);
    return {fault, at};
}

Outcome FaultJourney::Run(const Plan& plan, int variant) {
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome{.variant = variant, .plan = plan};
    const Played played = Play(outcome.plan, _folder / "run");
    outcome.hit = played.hit;
    outcome.stepsDone = std::max(0, static_cast<int>(played.shown.size()) - 1);
    outcome.stoppedBy = played.stoppedBy;
    outcome.reachedHome = played.reachedHome;
    outcome.after = played.after;
    outcome.problems = played.logged;
    Check(played, outcome);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

FaultJourney::Played FaultJourney::Play(const Plan& plan, const Path& run) {
    const Path device = run / "device";
    const Path kept = run / "device-at-kill";
    CopyFolder(_folder / "opening", run);
    Played played;
    Server server(run);
    AppOptions options{.home = device, .seed = _seed, .now = FromUnixSeconds(1'801'396'800 + 86'400)};

    const FaultHooks hooks{.killGame = [&] { CopyFolder(device, kept); }, .killServer = [&] { server.Kill(); }};
    {
        Proxy proxy(server.Port(), plan, hooks);
        options.server = proxy.Url();
        std::optional<pilot::Pilot> game;
        const auto carryOut = [&](std::string_view line) {
            if (Trim(line) == "restart") {
                options.now = Clock::UtcNow();
                game.reset();
                game.emplace(options);
                return true;
            }
            const pilot::Answer answer = pilot::Execute(*game, line);
            if (const double move = proxy.TakeClockMove()) {
                Clock::SetUtc(Clock::UtcNow() + std::chrono::milliseconds(std::llround(move * 1000)));
            }
            if (answer.contains("errors")) played.logged.push_back(fmt::format("logged: {}", answer["errors"].dump()));
            if (proxy.GameKilled()) return false;
            if (answer["ok"] == true) return true;
            played.stoppedBy = fmt::format("{}: {}", Trim(line), answer["error"].get<std::string>());
            return false;
        };
        try {
            game.emplace(options);
            played.shown.push_back(_opening);
            for (const Step& step : Steps()) {
                bool done = true;
                for (const std::string_view line : Split(step.script, '\n')) {
                    if (Trim(line).empty()) continue;
                    done = carryOut(line);
                    if (!done) break;
                }
                if (!done) break;
                played.shown.push_back(Read(pilot::Execute(*game, "player")));
            }
        } catch (const std::exception& error) {
            played.stoppedBy = fmt::format("the game stopped: {}", error.what());
        }
        played.killed = proxy.GameKilled();
        played.requests = proxy.Counted();
        played.hit = proxy.Hit();
        options.now = Clock::UtcNow();
        game.reset();
    }
    // A kill leaves only what was on the disk at that moment. A fault that merely upset the journey leaves the game
    // as it was, and a kill is not one of them once the journey is over.
    if (played.killed) CopyFolder(kept, device);

    // Whatever happened, the next start reaches the home page and finds the player's holdings.
    SetDiskFull(false);
    try {
        Proxy proxy(server.Port(), {}, {});
        options.server = proxy.Url();
        pilot::Pilot game(options);
        const pilot::Answer home = pilot::Execute(game, "home");
        played.reachedHome = home["ok"] == true;
        if (!played.reachedHome) {
            played.logged.push_back("the next start: " + home["error"].get<std::string>());
            pilot::Execute(game, fmt::format("shot {}", (run / "not-home.png").string()));
        }
        const pilot::Answer player = pilot::Execute(game, "player");
        if (player["ok"] == true) played.after = Read(player);
        if (home.contains("errors")) played.logged.push_back(fmt::format("logged after: {}", home["errors"].dump()));
    } catch (const std::exception& error) {
        played.logged.push_back(fmt::format("the game did not start again: {}", error.what()));
    }
    return played;
}

void FaultJourney::Check(const Played& played, Outcome& outcome) const {
    std::vector<std::string>& problems = outcome.problems;
    if (!played.reachedHome) problems.push_back("the home page was not reached");
    const Holdings& found = played.after;
    const std::size_t done = std::max<std::size_t>(1, played.shown.size()) - 1;
    for (std::size_t step = 0; step < played.shown.size() && outcome.diverged.empty(); ++step) {
        if (played.shown[step] != _reference[step]) {
            outcome.diverged = fmt::format("after step {} it showed {}, not {}", step, Describe(played.shown[step]),
                                           Describe(_reference[step]));
        }
    }
    if (!played.reachedHome) return;

    // Each amount lies between the two that a journey without a fault has before and after the step that the fault
    // struck: that step may have been carried out or not, but nothing shown is lost, and nothing is given twice.
    // Once the journey has gone its own way, only the bounds of the whole journey hold.
    const bool onCourse = outcome.diverged.empty();
    const Holdings& before = onCourse ? _reference[done] : _reference.front();
    const Holdings& after = _reference[onCourse ? std::min(done + 1, _reference.size() - 1) : _reference.size() - 1];
    std::vector<std::string> wrong;
    if (!Between(found.stage, before.stage, after.stage)) wrong.push_back("stage");
    if (found.coins < 0 || (onCourse && !Between(found.coins, before.coins, after.coins))) wrong.push_back("coins");
    const std::vector<Step> steps = Steps();
    const bool playing = done < steps.size() && steps[done].script.starts_with("play");
    std::set<std::string> keys;
    for (const Holdings* holdings : {&before, &after, &found}) {
        for (const auto& [key, count] : holdings->items) keys.insert(key);
    }
    const auto count = [](const Holdings& holdings, const std::string& key) {
        const auto item = holdings.items.find(key);
        return item == holdings.items.end() ? 0 : item->second;
    };
    for (const std::string& key : keys) {
        const int have = count(found, key);
        // A stage takes a heart as it begins and gives it back with the clear, so one cut short has spent it.
        const bool spentOnAStage = key == Hearts && have == count(before, key) - 1 && playing;
        if (have < 0 || (onCourse && !spentOnAStage && !Between(have, count(before, key), count(after, key))))
            wrong.push_back("item " + key);
    }
    // Off course, what was last shown as received still counts: the stage cleared and the items bought.
    if (!onCourse && found.stage < played.shown.back().stage) wrong.push_back("stage shown");
    if (played.shown.empty()) wrong.push_back("the game did not start");
    if (!wrong.empty()) {
        problems.push_back(fmt::format("{} wrong: found {}; before the step {}, after it {}", fmt::join(wrong, ", "),
                                       Describe(found), Describe(before), Describe(after)));
    }
}

}  // namespace mivo::faults
