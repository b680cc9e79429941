/*
 * Measures what each frame of a piloted game costs and, on request, what its drawing alone would
 * cost. FrameLog installs itself as the pilot's framer, runs the steps of the engine in order and
 * notes the time between them. If pictures are kept, it also copies the renderer's batches into a
 * recording and has BareLoop draw them again in a window of its own, without the game around them.
 * Start and Stop enclose the frames that are kept.
 */
#include "bench/frame_log.h"

#include <SDL.h>

#include <ctime>
#include <stdexcept>

#include "bench/measures.h"
#include "engine/device/device.h"

namespace mivo::bench {

FrameLog::FrameLog(pilot::Pilot& pilot) : _pilot(pilot) {
    // The pilot now holds a pointer to this log, so the log must stay where it is in memory.
    _pilot.SetFramer([this](Engine& engine, double seconds) { Frame(engine, seconds); });
}

FrameLog::~FrameLog() {
    // Takes the callback back before the log is gone. The pilot is held by reference and so has to
    // outlive the log.
    _pilot.SetFramer({});
}

void FrameLog::Start(bool keepsPictures) {
    _times.clear();
    _recording = {};
    _keeping = true;
    _keepsPictures = keepsPictures;
    if (keepsPictures && !_bare) _bare = std::make_unique<BareLoop>(Device::Current().screenSize);
}

std::vector<FrameTime> FrameLog::Stop() {
    _keeping = false;
    // The second window goes away with the measurement, while the times are handed out as a copy
    // and remain until the next start.
    _bare.reset();
    return _times;
}

namespace {

double ThreadSeconds() {
    timespec now{};
    // Counts the processor time of the calling thread alone, so waiting for the device or for
    // other threads does not add to it.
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
        // Taken again so that preparing the batches counts as the game's work too. Without
        // drawing, the value from after the step stands.
        time.gameProcessor = ThreadSeconds() - startOnThread;
        engine.Submit();
        engine.Present();
        // The device may still be working when Present returns. Waiting for it here puts that work
        // into this frame's device time and not into the next one's.
        FinishDrawing();
        time.batches = prepared - stepped;
        time.device = Now() - prepared;
        time.drawCalls = engine.DrawCalls();
        if (engine.GetRenderer()) time.picturesLoaded = engine.GetRenderer()->PicturesLoaded();
        // Keeping and redrawing come after the frame's own times are taken, so they do not show up
        // in them.
        if (_keeping && _keepsPictures && engine.GetRenderer()) {
            Keep(*engine.GetRenderer());
            _bare->AddPages(_recording);
            // The clock starts after the pages are made, because creating textures is not part of
            // drawing the picture.
            const double bareStart = Now();
            _bare->Draw(_recording.pictures.back());
            time.bare = Now() - bareStart;
        }
    }
    if (_keeping) _times.push_back(time);
}

void FrameLog::Keep(const Renderer& renderer) {
    Recording::Picture& picture = _recording.pictures.emplace_back();
    picture.batches.assign(renderer.Batches().begin(), renderer.Batches().end());
    picture.vertices.assign(renderer.Vertices().begin(), renderer.Vertices().end());
    picture.indices.assign(renderer.Indices().begin(), renderer.Indices().end());
    for (const Renderer::Batch& batch : picture.batches) {
        // A page new to the recording gets the next free number: with two pages known, the third
        // gets 2. For a known page nothing is inserted and its earlier number comes back.
        const auto [place, isNew] = _recording.pageIndex.try_emplace(batch.page, std::ssize(_recording.pages));
        if (isNew) {
            Recording::Page& page = _recording.pages.emplace_back();
            // The size of the page is all that is recorded, not its pixels.
            SDL_QueryTexture(batch.page, nullptr, nullptr, &page.width, &page.height);
        }
        // One entry is added per batch, so pageOf and batches share their index, and Draw relies
        // on that.
        picture.pageOf.push_back(place->second);
    }
}

void FinishDrawing() {
    // Asked each time: the library is let go of, and loaded anew, with each start of the video.
    using Finish = void (*)();
    // Where the library does not offer the function there is nothing to wait with, and the call
    // does nothing.
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

BareLoop::BareLoop(Vec2 size) {
    // The driver is chosen when video starts, so the hint has to come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // As the game's own window without a display is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y), SDL_WINDOW_OPENGL);
    if (_window) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) throw std::runtime_error(fmt::format("No bare window: {}", SDL_GetError()));
}

BareLoop::~BareLoop() {
    // Textures belong to the renderer and the renderer to the window, so they go in this order,
    // and the video subsystem last.
    for (SDL_Texture* page : _pages) SDL_DestroyTexture(page);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareLoop::AddPages(const Recording& recording) {
    // Pages already made are skipped, and new ones are added in the recording's order, so that a
    // page number finds the same page in both lists.
    for (size_t i = _pages.size(); i < recording.pages.size(); ++i) {
        const Recording::Page& size = recording.pages[i];
        SDL_Texture* page =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
        if (!page) throw std::runtime_error(fmt::format("No bare page: {}", SDL_GetError()));
        // Half covered, as a premultiplied picture may be.
        const std::vector<std::uint32_t> pixels(static_cast<size_t>(size.width) * size.height, 0x80808080);
        // The last argument is the length of a row in bytes, at four bytes per pixel.
        SDL_UpdateTexture(page, nullptr, pixels.data(), size.width * 4);
        // The source is added as it is and the target is weakened by the source's alpha. Half
        // covered grey over white gives 128 + 255 * 127 / 255 = 255, so colours do not run over.
        SDL_SetTextureBlendMode(
            page, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        _pages.push_back(page);
    }
}

void BareLoop::Draw(const Recording::Picture& picture) const {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < picture.batches.size(); ++i) {
        const Renderer::Batch& batch = picture.batches[i];
        // Positions, colours and texture places are read from this vertex onwards, each a whole
        // vertex apart. The indices therefore count from the batch's first vertex, not from the
        // start of the picture.
        const DrawList::ScreenVertex& first = picture.vertices[batch.firstVertex];
        constexpr int Stride = sizeof first;
        SDL_RenderGeometryRaw(_renderer, _pages[picture.pageOf[i]], &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(first.color), Stride, &first.uv.x, Stride,
                              batch.vertexCount, &picture.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(_renderer);
    // Waits as the game's frame does, so that both times include the device's work and can be
    // compared.
    FinishDrawing();
}

}  // namespace mivo::bench
