// What the application root needs of the layers above it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/connection.h"
#include "core/util/callback.h"

namespace mivo {

class SceneObject;

/// The application connects its own before the first scene. As it stands it does nothing, so the root can run alone.
class RootConnections {
public:
    virtual ~RootConnections() = default;

    /// Adds the hub of the online services to the object that the root has made for it.
    virtual void AddServiceHub(SceneObject& /*object*/) {}
    /// Tells analytics of a reconnect.
    virtual void SendReconnectLog() {}
    virtual void RescheduleNotifications() {}

    /// Pauses the stage, if its panel is the current screen.
    virtual void PauseStage() {}
    virtual void OnBackKey() {}

    /// In the system message box: OK alone, closed by that or by the back key and by nothing else.
    virtual void ShowNetworkError(const std::string& /*text*/, Callback /*confirmed*/) {}
    virtual bool IsMessageShown() const { return true; }
    virtual bool IsOnTitleScene() const { return false; }
    /// Without the loading cover.
    virtual void GoToTitleScene() {}

    /// The game text with the numbers in place of {0}, {1} and so on; the key itself when there is no such text.
    virtual std::string Text(std::string_view key, std::span<const std::int64_t> /*numbers*/) const {
        return std::string(key);
    }
};

/// A component of the UI camera that can shake it.
class CameraShaker {
public:
    virtual void ShakeCamera() = 0;
    virtual void ShakeCamera(int power, float duration) = 0;

protected:
    virtual ~CameraShaker() = default;
};

}  // namespace mivo
