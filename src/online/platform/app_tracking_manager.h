// The permission to track, which this platform does not ask the player for.
#pragma once

#include <functional>

namespace mivo {

struct AppTrackingManager {
    enum Status { NotDetermined, Restricted, Denied, Authorized };

    static void RequestTrackingAuthorization(const std::function<void(int)>& statusCallback) {
        if (statusCallback) statusCallback(Authorized);
    }
};

}  // namespace mivo
