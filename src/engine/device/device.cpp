/*
 * Passes the game's requests to the attached host and, when there is none, keeps addresses and
 * notifications in lists that can be read back, while typing and wake requests are dropped. Focus
 * travels the other way: SetFocus cancels the touches before it tells the listeners.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/log.h"
#include "base/per_run.h"
#include "base/strings.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

bool IsWebOrMailAddress(std::string_view address) {
    constexpr std::array Schemes{"http://", "https://", "mailto:"};
    const std::string lower = ToLower(address);
    // Bytes are compared unsigned, because UTF-8 letters would be negative in a signed char and
    // count as controls. A line break anywhere refuses the address.
    const bool hasControls = std::ranges::any_of(address, [](unsigned char letter) { return letter < ' '; });
    return !hasControls && std::ranges::any_of(Schemes, [&](const char* scheme) { return lower.starts_with(scheme); });
}

}  // namespace

Device& Device::Current() {
    return PerRun<Device>();
}

void Device::SetFocus(bool focused) {
    // A repeated report of the same state stops here, so listeners hear of real changes only.
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) input.CancelTouches();
    RunGuarded([&] { focusChanged.Raise(focused); });
}

bool Device::OpenAddress(std::string_view address) {
    if (!IsWebOrMailAddress(address)) {
        LogWarning("Not a web or mail address: {}", address);
        return false;
    }
    if (_host) {
        _host->OpenAddress(std::string(address));
    } else {
        _openedAddresses.emplace_back(address);
    }
    // True means that the address was accepted; the host gives no result back.
    return true;
}

void Device::ShowNotification(DeviceNotification notification) {
    if (_host) {
        _host->ShowNotification(notification);
    } else {
        _shownNotifications.push_back(std::move(notification));
    }
}

void Device::SetTyping(bool typing) {
    if (_host) _host->SetTyping(typing);
}

void Device::KeepAwake(bool awake) {
    if (_host) _host->KeepAwake(awake);
}

}  // namespace mivo
