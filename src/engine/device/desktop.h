// The desktop behind the device: its window's events come in, and addresses and notifications go out.
#pragma once

#include <vector>

#include "engine/device/device.h"

union SDL_Event;

namespace mivo {

class Surface;

/// Is the device's host for as long as it lives.
class Desktop : public DeviceHost {
public:
    Desktop(Device& device, Surface& surface);
    ~Desktop() override;

    /// Hands the window's events to the device, after waiting up to so many seconds for the first.
    /// True when something happened that calls for a fresh picture.
    bool Poll(double patience);
    bool IsMinimised() const;

    void OpenAddress(const std::string& address) override;
    void ShowNotification(const DeviceNotification& notification) override;
    void SetTyping(bool typing) override;
    void KeepAwake(bool awake) override;

private:
    bool Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void PostMouse(TouchPhase phase, int x, int y);
    void PostFinger(TouchPhase phase, const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;
    void Launch(std::vector<std::string> arguments);

    Device& _device;
    Surface& _surface;
    /// The programs that were started and have not yet been seen to end.
    std::vector<int> _children;
};

}  // namespace mivo
