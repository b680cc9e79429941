// Something to draw on: a window on the desktop, or one that no display shows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace mivo {

/// Making one throws std::runtime_error, with a line for the player, when the machine cannot.
class Surface {
public:
    /// With no size, the window is the largest reference screen that fits the desktop.
    static std::unique_ptr<Surface> OnDesktop(const std::string& title, std::optional<Vec2> size);
    static std::unique_ptr<Surface> Offscreen(Vec2 size);

    SDL_Window& GetWindow() const { return *_window; }
    SDL_Renderer& Graphics() const { return *_graphics; }
    Vec2 PixelSize() const;

    /// The part that the game is drawn on, in pixels. The game stays upright: a window that is made wider than
    /// three by four gets a margin on either side.
    Rect Screen() const;
    /// Points all drawing at that part, until the size next changes.
    void DrawOnScreen();

    void SetVerticalSync(bool on);
    void Present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Surface() = default;
    void Open(const std::string& title, Vec2 size, unsigned flags);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _graphics{nullptr, nullptr};
    bool _verticalSync = false;
};

}  // namespace mivo
