// The machine that the game runs on, as the game sees it. On its own it is a quiet 720 x 1280 phone that tests and the
// pilot can set as they please; a window, when there is one, feeds it and acts for it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/folders.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/scene/event.h"
#include "engine/scene/geometry.h"

namespace mivo {

struct DeviceFacts {
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    /// Made on the first start, and kept in the home folder.
    std::string uniqueId = "virtual-device";
    /// By its English name.
    std::string language = "English";
    /// Two capital letters.
    std::string country = "US";
    int memoryMegabytes = 4096;
    std::string applicationVersion = MIVO_VERSION;
    std::string applicationId = "com.mivo.journey";
};

struct DeviceNotification {
    std::string title;
    std::string text;
};

/// What only a real machine can do.
class DeviceHost {
public:
    virtual ~DeviceHost() = default;
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void ShowNotification(const DeviceNotification& notification) = 0;
    virtual void SetTyping(bool typing) = 0;
    virtual void KeepAwake(bool awake) = 0;
};

class Device {
public:
    static Device& Current();

    Input input;
    Preferences preferences;
    DeviceFacts facts;

    /// The folder for everything the game keeps, and the read-only one that it ships with.
    std::filesystem::path homeFolder;
    std::filesystem::path builtinFolder = ContentFolder() / "builtin";

    /// In window pixels.
    Vec2 screenSize{720, 1280};
    /// What notches and system bars take from the top and the bottom of the screen, in window pixels.
    float topInset = 0;
    float bottomInset = 0;
    float dpi = 160;
    bool reachable = true;

    /// Raised between frames. A minimised window has no focus.
    Event<bool> focusChanged;

    /// The most frames a second; 0 or less leaves it to the display.
    int targetFrameRate = 60;
    bool verticalSync = true;

    /// In window pixels from the bottom left.
    Rect SafeArea() const { return {{0, bottomInset}, {screenSize.x, screenSize.y - topInset}}; }

    bool HasFocus() const { return _focused; }
    /// Losing the focus cancels every touch.
    void SetFocus(bool focused);

    /// The run ends after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    /// Hands an http, https or mailto address to the player's browser or mail program. Refuses any other.
    bool OpenAddress(std::string_view address);
    void ShowNotification(DeviceNotification notification);

    /// On while a text field has the keyboard.
    void SetTyping(bool typing);
    void KeepAwake(bool awake);

    /// What was asked for while there was no host to do it.
    const std::vector<std::string>& OpenedAddresses() const { return _openedAddresses; }
    const std::vector<DeviceNotification>& ShownNotifications() const { return _shownNotifications; }

    void SetHost(DeviceHost* host) { _host = host; }

private:
    DeviceHost* _host = nullptr;
    bool _focused = true;
    bool _quitting = false;
    std::vector<std::string> _openedAddresses;
    std::vector<DeviceNotification> _shownNotifications;
};

}  // namespace mivo
