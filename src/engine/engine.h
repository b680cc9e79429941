// One run of the engine, from start to end. When it is over, the same process can start another.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace mivo {

class Desktop;
class HomeFolder;
class Renderer;
class SoundOutput;
class Surface;

struct EngineSettings {
    /// Where the run keeps its files. With none, nothing is kept.
    std::filesystem::path home;
    /// In pixels. Unless given, a window fits the desktop, and a run without one has the reference screen.
    std::optional<Vec2> screenSize;
    std::optional<std::uint64_t> seed;
    /// Opens a window of this title, and the sound device. Without it the run is silent, and the graphics device is
    /// left alone until a picture is asked for.
    std::optional<std::string> windowTitle;
    bool mountsContent = true;
    /// Off when all that the game talks to is on this machine.
    bool watchesNetwork = false;
};

class Engine {
public:
    /// Throws std::runtime_error, with a line for the player, when the run cannot start.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Plays in the window, in real time, until the game quits.
    void Run();

    /// One frame, standing for so many seconds: input, the network's answers, then the world. It draws nothing.
    void Step(double seconds);

    /// Draws the world as it stands, into the back buffer: Prepare, then Submit.
    void Draw();
    /// The game's share of a picture: the walk down the world, and the batches.
    void Prepare();
    /// The device's share: the calls that draw what was prepared.
    void Submit();
    /// Shows the back buffer, when there is a surface.
    void Present();
    Bitmap Screenshot();

    /// Of the last frame that was drawn.
    int DrawCalls() const;
    /// Null until the first picture is asked for.
    const Renderer* GetRenderer() const { return _renderer.get(); }

private:
    /// Ends the run, also when the constructor gives up half way.
    struct RunEnder {
        ~RunEnder();
    };

    void OpenHome(const std::filesystem::path& home);
    void OpenWindow(const EngineSettings& settings);
    void WatchNetwork(double now);

    std::unique_ptr<HomeFolder> _home;
    RunEnder _runEnder;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<Desktop> _desktop;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SoundOutput> _sound;
    DrawList _list;
    bool _watchesNetwork = false;
    double _nextNetworkCheck = 0;
    bool _couldSave = true;
};

}  // namespace mivo
