/*
 * Connects an SDL window to the game's device. Poll drains the event queue, and Handle turns each
 * event into input posts, focus changes or a request to quit. In the other direction the device
 * calls this object as its host, to open addresses, show notifications or take typing. Programs
 * started for that are remembered in _children until Poll finds that they have ended.
 */
#include "engine/device/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "base/log.h"
#include "engine/device/surface.h"

namespace mivo {
namespace {

// Fingers get ids from 0 up, so the mouse never collides with one.
constexpr int MouseFinger = -1;

}  // namespace

Desktop::Desktop(Device& device, Surface& surface) : _device(device), _surface(surface) {
    _device.SetHost(this);
    _device.screenSize = _surface.Screen().Size();
    // A desktop's own figure says little: its window is a phone's screen seen from further away.
    _device.dpi = 160 * _device.screenSize.y / 1280;
    // SDL may begin with text input on; here it waits for SetTyping.
    SDL_StopTextInput();
}

Desktop::~Desktop() {
    _device.SetHost(nullptr);
}

bool Desktop::Poll(double patience) {
    // The library's own waiting is a busy loop on some drivers.
    for (constexpr double Nap = 0.05; patience > 0 && !SDL_PollEvent(nullptr); patience -= Nap) {
        SDL_Delay(static_cast<Uint32>(Nap * 1000));
    }
    bool stirred = false;
    for (SDL_Event event; SDL_PollEvent(&event);) stirred |= Handle(event);
    _device.screenSize = _surface.Screen().Size();
    // The call gives 0 while the child still runs. Once it has ended, this collects it, so that no
    // zombie stays behind.
    std::erase_if(_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    return stirred;
}

bool Desktop::IsMinimised() const {
    return (SDL_GetWindowFlags(&_surface.GetWindow()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Desktop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _device.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: _device.input.Post(std::string(event.text.text)); break;
        case SDL_FINGERDOWN: PostFinger(TouchPhase::Began, event); break;
        case SDL_FINGERMOTION: PostFinger(TouchPhase::Moved, event); break;
        case SDL_FINGERUP: PostFinger(TouchPhase::Ended, event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // False tells Poll that nothing stirred, so other buttons do not count as activity.
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            PostMouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return false;
            PostMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            _device.input.Post(WheelEvent{ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                          {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        default: return false;
    }
    return true;
}

void Desktop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _device.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return _device.SetFocus(false);
    }
}

void Desktop::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Posted before the check for repeats, so holding the key goes on deleting, while Back and
    // Enter come once for each press.
    if (key == SDLK_BACKSPACE) _device.input.Post(Key::Backspace);
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) _device.input.Post(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) _device.input.Post(Key::Enter);
}

Vec2 Desktop::ToScreen(int x, int y) const {
    // On a dense display the mouse moves in larger units than pixels.
    glm::ivec2 units{};
    SDL_GetWindowSize(&_surface.GetWindow(), &units.x, &units.y);
    // Takes the middle of the unit, turns y to point upwards and scales to pixels. With a window
    // of 400 by 800 units and 800 by 1600 pixels, the top left unit gives (1, 1599), from which
    // the screen's corner is then taken. The lower bound of 1 avoids dividing by zero.
    return Vec2(x + 0.5f, units.y - y - 0.5f) * _surface.PixelSize() / Vec2(glm::max(units, 1)) - _surface.Screen().min;
}

void Desktop::PostMouse(TouchPhase phase, int x, int y) {
    _device.input.Post(TouchEvent{MouseFinger, phase, ToScreen(x, y)});
}

void Desktop::PostFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Only touch screens pass; fingers on a touchpad do not point at a place in the window.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window with y pointing down, so no window
    // units are needed here.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * _surface.PixelSize() - _surface.Screen().min;
    // The mask fits SDL's 64-bit id into an int that is never negative.
    _device.input.Post(TouchEvent{static_cast<int>(finger.fingerId & 0x7fffffff), phase, position});
}

void Desktop::OpenAddress(const std::string& address) {
    Launch({"xdg-open", address});
}

void Desktop::ShowNotification(const DeviceNotification& notification) {
    const std::string title = SDL_GetWindowTitle(&_surface.GetWindow());
    // The double dash ends the options, so a title that begins with a dash is still shown as text.
    Launch({"notify-send", "--app-name=" + title, "--", notification.title, notification.text});
}

void Desktop::SetTyping(bool typing) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Desktop::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Desktop::Launch(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    // The list must end with a null. The pointers lead into the strings of `arguments`, which this
    // function owns until the child has started.
    pointers.push_back(nullptr);

    // A browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes everything from 3 up in the child, which keeps only the standard streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The spawn call returns its error number and does not set errno.
    if (error != 0) return LogWarning("Cannot start {}: {}", arguments[0], std::strerror(error));
    _children.push_back(child);
}

}  // namespace mivo
