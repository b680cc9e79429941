/*
 * Opens an SDL window with a renderer, on the desktop or on the offscreen driver, and works out
 * which part of it the game fills. Both factories set their hints first, because constructing a
 * Surface starts SDL's video system and thereby picks the driver. Open then makes the window and
 * the renderer, and throws if either fails.
 */
#include "engine/device/surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/camera.h"

namespace mivo {
namespace {

constexpr const char* NoDisplay = "There is no display to open a window on (mivo-pilot plays without one)";

Vec2 SizeThatFitsDesktop() {
    // The rest is for the title bar and a little air.
    constexpr float Share = 0.92f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ReferenceScreen / 2.f;
    // The tighter direction decides. On a usable 1920 x 1040, the height allows 1040 * 0.92 / 1280
    // = 0.7475, which is 59 whole steps of 80, so the window is 531 x 944.
    const Vec2 room = Vec2(desktop.w, desktop.h) * Share / ReferenceScreen;
    // In steps of 9 x 16 pixels, so that the proportions are exact.
    return ReferenceScreen * std::floor(std::clamp(std::min(room.x, room.y), 0.25f, 1.f) * 80) / 80.f;
}

}  // namespace

// SDL counts these calls, so surfaces can overlap in time. As the first member, Video starts
// before the window is made and quits after window and renderer are gone.
Surface::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("{}: {}", NoDisplay, SDL_GetError()));
}

Surface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::OnDesktop(const std::string& title, std::optional<Vec2> size) {
    // Left to itself, the library would fall back on a driver that shows nothing, and the game would run unseen.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw std::runtime_error(NoDisplay);
        // With a Wayland display present, X11 is tried first and Wayland second.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a finger would arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");

    std::unique_ptr<Surface> surface(new Surface);
    surface->Open(title, size.value_or(SizeThatFitsDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(&surface->GetWindow(), 180, 320);
    return surface;
}

std::unique_ptr<Surface> Surface::Offscreen(Vec2 size) {
    // The override priority makes this win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so the signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Surface> surface(new Surface);
    surface->Open("", size, 0);
    return surface;
}

void Surface::Open(const std::string& title, Vec2 size, unsigned flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    // Without a window there is no renderer either, so the one check below covers both.
    if (_window) _graphics = {SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer};
    if (!_graphics) throw std::runtime_error(fmt::format("This machine cannot draw with OpenGL: {}", SDL_GetError()));
}

Vec2 Surface::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_graphics.get(), &size.x, &size.y);
    // At least one pixel each way, so that scaling by the size never divides by zero.
    return glm::max(size, 1);
}

Rect Surface::Screen() const {
    const Vec2 size = PixelSize();
    // A 1000 x 1000 window shows the game 750 wide, from 125 to 875. A narrower window gives a
    // negative number here, and so no margin.
    const float margin = std::floor(std::max(0.f, size.x - size.y * 3 / 4) / 2);
    return {{margin, 0}, {size.x - margin, size.y}};
}

void Surface::DrawOnScreen() {
    const Rect screen = Screen();
    const glm::ivec2 size = screen.Size();
    const SDL_Rect area{static_cast<int>(screen.min.x), 0, size.x, size.y};
    SDL_RenderSetViewport(_graphics.get(), &area);
}

void Surface::SetVerticalSync(bool on) {
    // The renderer is created without vertical sync, which matches the initial false. Calling this
    // with an unchanged value costs nothing.
    if (std::exchange(_verticalSync, on) != on) SDL_RenderSetVSync(_graphics.get(), on);
}

void Surface::Present() {
    SDL_RenderPresent(_graphics.get());
}

}  // namespace mivo
