/*
 * Sets up a run, drives its frames and takes it down again. Run polls the desktop, steps the world
 * by the time that has passed, draws and presents when a picture is due, then waits for the next
 * frame. Without a window, a caller drives Step itself, and the first Prepare makes an offscreen
 * surface and renderer. The members are destroyed in reverse order, which the shutdown relies on.
 */
#include "engine/engine.h"

#include <thread>

#include "base/clock.h"
#include "base/http_client.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/random.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_cache.h"
#include "engine/audio/sound_output.h"
#include "engine/device/desktop.h"
#include "engine/device/machine.h"
#include "engine/device/surface.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/renderer.h"
#include "engine/render/text/font.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

/// Without focus the game goes on for this long after anything stirs it, enough for a popup to open. Then it dozes:
/// the world still steps, seldom, and the picture is renewed now and then.
constexpr double WakefulSeconds = 1;
// The longest wait for an event, so an undisturbed world steps about four times a second.
constexpr double DozingStep = 0.25;
constexpr double DozingRedraw = 3;

constexpr double NetworkCheckInterval = 1;

/// Holds the frames to a rate without drifting, and without racing to catch up after a stall.
class Pacer {
public:
    void Wait(int framesPerSecond) {
        // Should the display not hold the frames back either, something has to.
        const double interval = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 240);
        const double now = Clock::Monotonic();
        // At 60 frames a second, with the last frame due at 1.000 and now at 1.005, the next is
        // due at 1.0167 and the sleep is 11.7 ms. After a stall until 1.5, the due time moves up
        // to 1.5, and the missed frames are not made up.
        _due = std::max(_due + interval, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(_due - now, interval)));
    }

private:
    double _due = 0;
};

}  // namespace

// Declared after _home, this is destroyed before it, so the last save happens while the home
// folder is still locked.
Engine::RunEnder::~RunEnder() {
    Device::Current().preferences.Save();
    EndRun();
}

Engine::Engine(const EngineSettings& settings) : _watchesNetwork(settings.watchesNetwork) {
    Device& device = Device::Current();
    if (settings.seed) SeedGameRandom(*settings.seed);
    if (settings.screenSize) device.screenSize = *settings.screenSize;
    if (!settings.home.empty()) OpenHome(settings.home);
    if (settings.mountsContent) {
        AssetLibrary::Current().OpenBuiltIn(device.builtinFolder);
        Font::Main();
    }
    if (settings.windowTitle) OpenWindow(settings);
}

Engine::~Engine() {
    World::Current().Clear();
}

void Engine::OpenHome(const std::filesystem::path& home) {
    // Making the HomeFolder comes first: if it is held by another process this throws, before the
    // device or the cache is pointed at any file.
    _home = std::make_unique<HomeFolder>(home);
    Device& device = Device::Current();
    device.homeFolder = _home->Path();
    device.facts.uniqueId = _home->DeviceId();
    device.preferences.Open(_home->Path() / "preferences");
    BundleCache::Current().SetFolder(_home->Path() / "bundles");
}

void Engine::OpenWindow(const EngineSettings& settings) {
    _surface = Surface::OnDesktop(*settings.windowTitle, settings.screenSize);
    // Desktop and Renderer both refer to the surface, so it has to exist before them and outlive
    // them.
    _desktop = std::make_unique<Desktop>(Device::Current(), *_surface);
    _renderer = std::make_unique<Renderer>(_surface->Graphics());
    // Without a window the facts keep their fixed defaults, apart from the uniqueId that OpenHome
    // sets.
    ReadMachineFacts(Device::Current().facts);
    _sound = std::make_unique<SoundOutput>();
    if (!_sound->Problem().empty()) LogWarning("{}", _sound->Problem());
}

// Needs a windowTitle in the settings, since the desktop and the surface are used here unchecked.
void Engine::Run() {
    Device& device = Device::Current();
    Pacer pacer;
    double lastStep = Clock::Monotonic(), lastStir = lastStep, lastDraw = lastStep;
    while (!device.IsQuitting()) {
        const bool dozing = !device.HasFocus() && lastStep - lastStir > WakefulSeconds;
        // An event ends the dozing wait early. While awake, Poll does not wait, and the Pacer
        // below sets the rate.
        const bool stirred = _desktop->Poll(dozing ? DozingStep : 0);
        const double now = Clock::Monotonic();
        if (stirred) lastStir = now;
        WatchNetwork(now);
        // The exchange hands over the time since the last step and starts the next one. The world
        // steps even when nothing is drawn.
        Step(now - std::exchange(lastStep, now));

        // While dozing, a picture is due when something stirred or the last one is more than 3
        // seconds old.
        if (!_desktop->IsMinimised() && (!dozing || stirred || now - lastDraw > DozingRedraw)) {
            lastDraw = now;
            _surface->DrawOnScreen();
            Draw();
            _surface->SetVerticalSync(device.verticalSync);
            Present();
        }
        pacer.Wait(device.targetFrameRate);
    }
}

void Engine::WatchNetwork(double now) {
    if (!_watchesNetwork || now < _nextNetworkCheck) return;
    // The first call checks at once, as the time starts at 0. When the network is not watched,
    // reachable is left alone.
    _nextNetworkCheck = now + NetworkCheckInterval;
    Device::Current().reachable = IsOnANetwork();
}

void Engine::Step(double seconds) {
    Device& device = Device::Current();
    // Input has to be gathered before the world steps, or the game would see the last frame's
    // touches and keys again.
    device.input.BeginFrame();
    RunGuarded([] { HttpClient::Instance().Poll(); });
    World::Current().Step(seconds);

    // Saved after the step, so that what the game set in this frame is written in the same frame.
    const bool saved = device.preferences.Save();
    // Warns when saving starts to fail, not again on every frame that follows, until a save has
    // succeeded in between.
    if (std::exchange(_couldSave, saved) && !saved) LogWarning("The preferences cannot be saved");
}

void Engine::Draw() {
    Prepare();
    Submit();
}

void Engine::Prepare() {
    const Vec2 size = Device::Current().screenSize;
    // An offscreen surface is made for the first picture and again whenever the screen size
    // changes; a desktop window is kept as it is.
    if (!_desktop && (!_surface || _surface->PixelSize() != size)) {
        // The old renderer uses the graphics of the old surface, so it must go before that surface
        // is replaced.
        _renderer.reset();
        _surface = Surface::Offscreen(size);
        _renderer = std::make_unique<Renderer>(_surface->Graphics());
    }
    DrawWorld(_list);
    _renderer->Prepare(_list, size);
}

void Engine::Submit() {
    if (_renderer) _renderer->Submit();
}

void Engine::Present() {
    if (_surface) _surface->Present();
}

Bitmap Engine::Screenshot() {
    // Drawing first also makes the renderer when there has been no picture yet. The pixels are
    // read without being presented.
    Draw();
    return _renderer->ReadPixels();
}

int Engine::DrawCalls() const {
    return _renderer ? _renderer->DrawCalls() : 0;
}

}  // namespace mivo
