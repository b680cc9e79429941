/*
 * Measures memory and idle processor time in child processes that run this same program in a
 * hidden role. The parent's measures start a child, wait for its end, and pick numbers out of its
 * log by the words before them. The child's side does the work of its role and prints those words,
 * so the texts on both sides must change together. The command line ties the two: Start writes the
 * options that DescribeChildRoles declares, and RunChildRole chooses the work by them.
 */
#include "bench/processes.h"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <iostream>

#include "app/application.h"
#include "bench/frame_log.h"
#include "bench/measures.h"
#include "engine/device/device.h"
#include "engine/device/memory.h"
#include "load/child_process.h"
#include "pilot/bot.h"
#include "pilot/way_home.h"

namespace mivo::bench {
namespace {

// In megabytes above the empty window's, not in all.
constexpr double MemoryGoal = 120;
constexpr double GrowthGoal = 0.05;
// Also the number of stages played between two reports, so ManyStages should stay a multiple of
// it: the parent looks for lines with exactly these two counts.
constexpr int FewStages = 20;
constexpr int ManyStages = 200;
/// Of one core: what a window that nobody looks at may take.
constexpr double IdleGoal = 0.01;
constexpr double SettleSeconds = 4;

/// Draws some frames in an empty window, as the game's own is made, and tells its memory.
int EmptyWindow() {
    // The override priority makes this win over a video driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    // Waiting for the device after each frame makes sure that the drawing has really happened
    // before memory is read.
    for (int frame = 0; frame < 60; ++frame) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        FinishDrawing();
    }
    // Read while the window and renderer still exist, since their memory is what the game is
    // compared with.
    fmt::print("resident {:.1f}\n", ResidentMegabytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

/// Plays stage after stage, drawing one frame in ten, and tells its memory at home after the first few and all.
int PlayStages(const std::string& home) {
    pilot::Pilot pilot({.home = home, .seed = 200});
    int frame = 0;
    // Takes the place of the pilot's own framing: the world steps in each frame, but frames 10,
    // 20, 30 and so on are the ones drawn, which keeps 200 stages quick and still uses the
    // renderer.
    pilot.SetFramer([&frame](Engine& engine, double seconds) {
        engine.Step(seconds);
        if (++frame % 10 == 0) engine.Draw();
    });
    const auto report = [&](int stages) {
        pilot.Wait(2);
        fmt::print("after {} stages: resident {:.1f} heap {:.1f}\n", stages, ResidentMegabytes(), HeapMegabytes());
        std::fflush(stdout);
    };
    // Every so often, to show whether it grows all along or settles.
    for (int played = 0; played < ManyStages;) {
        // Counts the stages cleared. With 20 in each round the reports read 20, 40 and so on up to
        // 200; the parent uses the first and the last.
        played += pilot::PlayStages(pilot, FewStages).cleared;
        report(played);
    }
    return 0;
}

/// Runs the game in a window of its own, in that state, and tells the processor time it took after it settled.
int Idle(const ChildRole& role) {
    // Must come before the application is made, because SDL reads the variable when its video
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application application({.home = role.home}, Program::Game);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) throw std::runtime_error("the game has no window");
    // Puts a window event into SDL's queue, where it waits until the engine runs. For "focused"
    // nothing is posted, and the window stays as it came up.
    const auto post = [window](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&event);
    };
    // As the desktop tells it, once the game has come up.
    if (role.state == "unfocused") post(SDL_WINDOWEVENT_FOCUS_LOST);
    if (role.state == "minimised") {
        SDL_HideWindow(window);
        post(SDL_WINDOWEVENT_MINIMIZED);
    }
    // Shared with the timer's callback, which SDL runs on a thread of its own, hence the atomic.
    // It lives on this stack frame, which lasts for as long as Run does.
    struct Watch {
        double seconds;
        std::atomic<double> start{0};
    } watch{role.seconds};
    const auto after = [](Uint32, void* data) -> Uint32 {
        auto& watched = *static_cast<Watch*>(data);
        // The callback runs twice. The first time, after settling, start is still 0: it notes the
        // processor time and asks to be called again after the measured seconds. The second time
        // it prints the share and ends the game; returning 0 stops the timer. With 0.2 seconds
        // used in 10, it prints 0.0200. All threads count, so the share may pass 1.
        if (watched.start == 0) {
            watched.start = ProcessorSeconds();
            return static_cast<Uint32>(watched.seconds * 1000);
        }
        fmt::print("processor {:.4f}\n", (ProcessorSeconds() - watched.start) / watched.seconds);
        std::fflush(stdout);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
    };
    SDL_AddTimer(static_cast<Uint32>(SettleSeconds * 1000), after, &watch);
    application.GetEngine().Run();
    return 0;
}

/// The rest of the line that starts with the text, in what a child printed.
double Reading(const load::ChildProcess& child, std::string_view text) {
    const std::string log = child.Log();
    const size_t start = log.find(text);
    // Takes the first place where the text occurs. The number is read up to the first character
    // that does not belong to it, so "resident 85.3 heap 40.1" gives 85.3. If the text is missing,
    // the error carries the child's whole log, which shows why it failed.
    if (start == std::string::npos) throw std::runtime_error(fmt::format("no \"{}\" from the child: {}", text, log));
    return std::stod(log.substr(start + text.size()));
}

load::ChildProcess Start(const Scratch& scratch, const std::string& role, std::vector<std::string> arguments,
                         const std::string& log) {
    // The program and its role go in front of the role's own options.
    arguments.insert(arguments.begin(), {scratch.program.string(), "--as", role});
    return load::ChildProcess({.arguments = std::move(arguments), .log = scratch.folder / (log + ".log")});
}

}  // namespace

void DescribeChildRoles(CLI::App& app, ChildRole& role) {
    // Empty groups keep them out of the help.
    app.add_option("--as", role.role)->group("")->check(CLI::IsMember({"window", "stages", "idle"}));
    app.add_option("--home", role.home)->group("");
    app.add_option("--state", role.state)->group("");
    app.add_option("--seconds", role.seconds)->group("");
}

int RunChildRole(const ChildRole& role) {
    if (role.role == "window") return EmptyWindow();
    if (role.role == "stages") return PlayStages(role.home);
    // The check on "--as" lets no other role through from the command line, so what is left is
    // "idle".
    return Idle(role);
}

Figures MeasureMemory(const Scratch& scratch) {
    load::ChildProcess window = Start(scratch, "window", {}, "window");
    window.Wait();
    const double empty = Reading(window, "resident ");
    load::ChildProcess stages = Start(scratch, "stages", {"--home", (scratch.folder / "stages").string()}, "stages");
    stages.Wait();
    const auto line = [&](int count) { return Reading(stages, fmt::format("after {} stages: resident ", count)); };
    // Looks for the heap figure from the line of that count onwards, since each report has one.
    // The 5 skips "heap " itself. Unlike Reading, it gives 0 when the figure is missing, as it is
    // shown but not judged.
    const auto heap = [&](int count) {
        const std::string log = stages.Log();
        const size_t start = log.find(fmt::format("after {} stages: ", count));
        const size_t at = start == std::string::npos ? start : log.find("heap ", start);
        return at == std::string::npos ? 0.0 : std::stod(log.substr(at + 5));
    };
    const double few = line(FewStages), many = line(ManyStages);
    // From 200 MB to 208 MB is 0.04 and within the goal. The goal looks at the size of the change,
    // so a fall of more than 5 % misses it as well.
    const double growth = many / few - 1;
    return {
        {.what = fmt::format("Memory at home, after {} stages", FewStages),
         .measured = fmt::format("{:.0f} MB above the window ({:.0f} MB resident)", few - empty, few),
         .reference = fmt::format("{:.0f} MB resident, an empty SDL window", empty),
         .goal = fmt::format("at most {:.0f} MB above", MemoryGoal),
         .reached = few - empty <= MemoryGoal},
        {.what = fmt::format("Memory at home, after {} stages", ManyStages),
         .measured = fmt::format("{:.0f} MB resident ({:+.1f} %), {:.0f} MB of it allocated", many, growth * 100,
                                 heap(ManyStages)),
         .reference = fmt::format("{:.0f} MB after {}, {:.0f} MB of it allocated", few, FewStages, heap(FewStages)),
         .goal = "within 5 %",
         .reached = std::abs(growth) <= GrowthGoal},
    };
}

Figures MeasureIdle(const Scratch& scratch) {
    // All three runs share this home, one after the other.
    const std::string home = (scratch.folder / "idle").string();
    const auto run = [&](const std::string& state) {
        load::ChildProcess child = Start(scratch, "idle", {"--home", home, "--state", state}, "idle-" + state);
        child.Wait();
        return Reading(child, "processor ");
    };
    // Run first, as the reference for both rows below; it has no goal of its own.
    const double focused = run("focused");
    Figures figures;
    for (const std::string state : {"unfocused", "minimised"}) {
        const double share = run(state);
        figures.push_back({.what = fmt::format("A window {}", state == "unfocused" ? "without focus" : "minimised"),
                           .measured = fmt::format("{:.2f} % of a core", share * 100),
                           .reference = fmt::format("{:.1f} % with focus", focused * 100),
                           .goal = fmt::format("next to none: at most {:.0f} %", IdleGoal * 100),
                           .reached = share <= IdleGoal});
    }
    return figures;
}

}  // namespace mivo::bench
