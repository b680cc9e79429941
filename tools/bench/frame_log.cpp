#include "bench/frame_log.h"

#include <SDL.h>

#include <ctime>
#include <stdexcept>

#include "bench/measures.h"
#include "engine/device/device.h"

namespace mivo::bench {

FrameLog::FrameLog(pilot::Pilot& pilot) : _pilot(pilot) {
    _pilot.SetFramer([this](Engine& engine, double seconds) { Frame(engine, seconds); });
}

FrameLog::~FrameLog() {
    _pilot.SetFramer({});
}

void FrameLog::Start(bool keepsPictures) {
    _times.clear();
    _recording = {};
    _keeping = true;
    _keepsPictures = keepsPictures;
}

std::vector<FrameTime> FrameLog::Stop() {
    _keeping = false;
    return _times;
}

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void FrameLog::Frame(Engine& engine, double seconds) {
    FrameTime time;
    const double start = Now(), startOnThread = ThreadSeconds();
    engine.Step(seconds);
    const double stepped = Now();
    time.update = stepped - start;
    time.gameProcessor = ThreadSeconds() - startOnThread;
    if (_drawing) {
        engine.Prepare();
        const double prepared = Now();
        time.gameProcessor = ThreadSeconds() - startOnThread;
        engine.Submit();
        engine.Present();
        FinishDrawing();
        time.batches = prepared - stepped;
        time.device = Now() - prepared;
        time.drawCalls = engine.DrawCalls();
        if (_keeping && _keepsPictures && engine.GetRenderer()) Keep(*engine.GetRenderer());
    }
    if (_keeping) _times.push_back(time);
}

void FrameLog::Keep(const Renderer& renderer) {
    Recording::Picture& picture = _recording.pictures.emplace_back();
    picture.batches.assign(renderer.Batches().begin(), renderer.Batches().end());
    picture.vertices.assign(renderer.Vertices().begin(), renderer.Vertices().end());
    picture.indices.assign(renderer.Indices().begin(), renderer.Indices().end());
    for (const Renderer::Batch& batch : picture.batches) {
        const auto [place, isNew] = _recording.pageIndex.try_emplace(batch.page, std::ssize(_recording.pages));
        if (isNew) {
            Recording::Page& page = _recording.pages.emplace_back();
            SDL_QueryTexture(batch.page, nullptr, nullptr, &page.width, &page.height);
        }
        picture.pageOf.push_back(place->second);
    }
}

void FinishDrawing() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

namespace {

struct BareWindow {
    BareWindow(Vec2 size) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // As the game's own window without a display is made.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                  static_cast<int>(size.y), SDL_WINDOW_OPENGL);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) throw std::runtime_error(fmt::format("No bare window: {}", SDL_GetError()));
    }
    ~BareWindow() {
        for (SDL_Texture* page : pages) SDL_DestroyTexture(page);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void AddPage(const Recording::Page& size) {
        SDL_Texture* page =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
        if (!page) throw std::runtime_error(fmt::format("No bare page: {}", SDL_GetError()));
        // Half covered, as a premultiplied picture may be.
        const std::vector<std::uint32_t> pixels(static_cast<size_t>(size.width) * size.height, 0x80808080);
        SDL_UpdateTexture(page, nullptr, pixels.data(), size.width * 4);
        SDL_SetTextureBlendMode(
            page, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        pages.push_back(page);
    }

    void Draw(const Recording::Picture& picture) const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < picture.batches.size(); ++i) {
            const Renderer::Batch& batch = picture.batches[i];
            const DrawList::ScreenVertex& first = picture.vertices[batch.firstVertex];
            constexpr int Stride = sizeof first;
            SDL_RenderGeometryRaw(renderer, pages[picture.pageOf[i]], &first.position.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(first.color), Stride, &first.uv.x, Stride,
                                  batch.vertexCount, &picture.indices[batch.firstIndex], batch.indexCount, sizeof(int));
        }
        SDL_RenderPresent(renderer);
        FinishDrawing();
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> pages;
};

}  // namespace

std::vector<double> DrawBare(const Recording& recording, Vec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    BareWindow bare(size);
    for (const Recording::Page& page : recording.pages) bare.AddPage(page);
    // The first picture also settles the driver, as the game's window had before it was timed.
    if (!recording.pictures.empty()) bare.Draw(recording.pictures.front());
    std::vector<double> times;
    for (const Recording::Picture& picture : recording.pictures) {
        const double start = Now();
        bare.Draw(picture);
        times.push_back(Now() - start);
    }
    return times;
}

}  // namespace mivo::bench
