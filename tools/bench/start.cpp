// A warm start: the second start of the game on a device, up to its home page.
#include <SDL.h>
#include <fmt/format.h>

#include "base/clock.h"
#include "bench/frame_log.h"
#include "bench/measures.h"
#include "engine/device/device.h"
#include "pilot/way_home.h"

namespace mivo::bench {
namespace {

constexpr double StartGoal = 0.5;
constexpr double FrameSeconds = pilot::Pilot::FrameSeconds;

/// What it takes to make an empty window such as the game's, and its renderer.
double TimeWindow(Vec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const double start = Now();
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        FinishDrawing();
    }
    const double seconds = Now() - start;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return seconds;
}

}  // namespace

Figures MeasureStart(const Scratch& scratch) {
    const AppOptions options{.home = scratch.folder / "start", .seed = 5};
    {
        // The first start agrees to the terms, makes the account and takes the content.
        pilot::Pilot cold(options);
        pilot::GoHome(cold);
    }
    const double begin = Now();
    pilot::Pilot pilot(options);
    const double made = Now() - begin;
    FrameLog log(pilot);
    log.Start();
    const double gameStart = Clock::Monotonic();
    pilot::GoHome(pilot);
    const std::vector<FrameTime> frames = log.Stop();
    const double played = Clock::Monotonic() - gameStart;
    const double window = TimeWindow(Device::Current().screenSize);

    // Each frame has its sixtieth of a second while the animations run; only what it takes beyond that delays them.
    double overrun = 0, whole = 0;
    for (const FrameTime& frame : frames) {
        overrun += std::max(0.0, frame.Whole() - FrameSeconds);
        whole += frame.Whole();
    }
    const double beyond = std::max(0.0, made + overrun - window);
    return {{
        .what = "A warm start to the home page",
        .measured = fmt::format("{:.3f} s beyond the window: {:.3f} s to start, {:.3f} s of frames over their time",
                                beyond, made, overrun),
        .reference =
            fmt::format("{:.3f} s to make the window; {:.2f} s of animations, {} frames, {:.3f} s of their work",
                        window, played, frames.size(), whole),
        .goal = fmt::format("at most {:.1f} s", StartGoal),
        .reached = beyond <= StartGoal,
    }};
}

}  // namespace mivo::bench
