// The application root: it lives for the whole run, keeps the clocks, and watches the network, focus and the back key.
#pragma once

#include <chrono>
#include <string>

#include "base/calendar.h"
#include "core/components/singleton_mono.h"
#include "core/root/root_connections.h"
#include "protocol/document.h"

namespace mivo {

/// Where the root's clocks start until the server has told the time.
inline constexpr UtcTime ZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

class GlobalObject : public SingletonMono<GlobalObject> {
public:
    static constexpr int SCREEN_WIDTH = 720;
    static constexpr int SCREEN_HEIGHT = 1280;

    /// Also the component on which to start a routine that must outlast scenes.
    static GlobalObject& p_Instance() { return Instance(); }

    /// The real seconds between the last two frames, whatever the time scale.
    float p_delta_time() const { return static_cast<float>(_delta_time); }
    /// The game time at the last frame.
    double p_time() const { return _time; }

    /// The server's time, carried forward in real time: setting the device's clock does not move it.
    UtcTime p_UtcNow() const;
    /// The same, for a field of a document.
    protocol::Timestamp TimeStampToUtcNow() const { return p_UtcNow(); }
    WallTime p_NewYorkNow() const;
    /// The game's days begin and end in New York, for every player.
    WallTime p_LocalNow() const { return p_NewYorkNow(); }
    void UpdateServerTime(UtcTime dt);
    void UpdateNewyorkTime(WallTime dt);

    /// A length of time, roughly, as the shop shows it. Empty for none.
    static std::string GetConvertTime(std::chrono::milliseconds span);
    static std::string GetConvertTime(std::int64_t second) { return GetConvertTime(std::chrono::seconds(second)); }
    /// The time that is left, as a countdown shows it.
    static std::string GetLeftTime(std::chrono::milliseconds span);
    static std::string GetLeftTime(std::int64_t lefttime) { return GetLeftTime(std::chrono::seconds(lefttime)); }

    void CameraShake();
    void CameraShake(int power, float duration);

    /// Lets go of the assets that nothing uses.
    void UnusedAssetsCleanup();
    void OnLowMemory() { UnusedAssetsCleanup(); }

    /// The application has gone to the background or lost focus, or has come back.
    void OnPauseChanged(bool paused);

    /// The player's answers to a request for a permission.
    void OnGranted(int requestCode);
    void OnDenied(int requestCode);

    bool IsPause = false;
    std::function<void(bool)> _callback_granted;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void StartServices();
    /// True when the network has been away for too long.
    bool WatchNetwork();
    void ShowNetworkError();
    void ConfirmNetworkError();
    static void _SetPauseState();
    static Routine CleanUp();

    double _start_time = 0;
    double _delta_time = 0;
    double _time = 0;

    UtcTime _curTime = ZeroDate;
    double _startTime = 0;
    WallTime _curNewyorkTime = UtcWallTime(ZeroDate);
    double _startNewyorkTime = 0;

    Ref<CameraShaker> _camShake;
    bool _isShowNetworkError = false;
    double _networkCheckPlayTime = 0;
    double _networkCheckTime = 5;
};

}  // namespace mivo
