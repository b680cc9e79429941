// Times each frame that the pilot runs, in its three shares, and keeps the pictures for drawing them again.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gpu/renderer.h"
#include "pilot/pilot.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace mivo::bench {

struct FrameTime {
    /// The world's step, and the walk and batches of its picture: the game's own work.
    double update = 0;
    double batches = 0;
    /// Handing the batches to the graphics device, and waiting until it has drawn them.
    double device = 0;
    int drawCalls = 0;
    int picturesLoaded = 0;
    /// A bare SDL loop drawing the same picture right after, when the pictures are kept.
    double bare = 0;
    /// The processor time that the main thread spent on the game's own work: less than the clock's, when others
    /// took the core from it meanwhile.
    double gameProcessor = 0;

    double Game() const { return update + batches; }
    double Whole() const { return update + batches + device; }
};

/// Pictures as the device got them, each page known by its place in `pages`.
struct Recording {
    struct Page {
        int width = 0;
        int height = 0;
    };
    struct Picture {
        std::vector<Renderer::Batch> batches;
        std::vector<int> pageOf;
        std::vector<DrawList::ScreenVertex> vertices;
        std::vector<int> indices;
    };

    std::vector<Page> pages;
    std::vector<Picture> pictures;
    std::map<SDL_Texture*, int> pageIndex;
};

/// A window and pages of its own, of the same sizes as the game's, on which SDL alone draws the game's pictures.
class BareLoop {
public:
    explicit BareLoop(Vec2 size);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// Makes the pages that the recording has and this has not.
    void AddPages(const Recording& recording);
    /// In the same shares as the game's device time: the calls, and the wait until they are drawn.
    void Draw(const Recording::Picture& picture) const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<SDL_Texture*> _pages;
};

/// From its making until its end, each frame of the pilot is drawn, or stepped alone while drawing is off.
class FrameLog {
public:
    explicit FrameLog(pilot::Pilot& pilot);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void SetDrawing(bool drawing) { _drawing = drawing; }
    /// Keeps the times of the frames from here on; with pictures, also draws each again in a bare loop, and keeps it.
    void Start(bool keepsPictures = false);
    std::vector<FrameTime> Stop();
    Recording TakeRecording() { return std::exchange(_recording, {}); }

    /// The frames kept since Start.
    const std::vector<FrameTime>& Times() const { return _times; }

private:
    void Frame(Engine& engine, double seconds);
    void Keep(const Renderer& renderer);

    pilot::Pilot& _pilot;
    bool _drawing = true;
    bool _keeping = false;
    bool _keepsPictures = false;
    std::vector<FrameTime> _times;
    Recording _recording;
    std::unique_ptr<BareLoop> _bare;
};

/// Waits until the graphics device has drawn all that it was given.
void FinishDrawing();

}  // namespace mivo::bench
