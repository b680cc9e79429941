/*
 * Runs the application's root: OnCreate hooks up the device and starts the services, and OnFrame
 * then measures time, watches the network and handles pause or the back key. Server times are
 * stored with the monotonic reading at which they came and carried forward from there. A lost
 * network raises a message box, which holds up the rest of the frame's work until it is answered
 * or replaced. Screens, texts and messages are reached through RootConnections, which must be
 * connected before the root is created.
 */
#include "core/root/global_object.h"

#include "core/root/sync_context.h"
#include "core/util/const.h"
#include "engine/assets/asset_library.h"
#include "engine/device/device.h"

namespace mivo {
namespace {

constexpr char ServiceHubName[] = "FireBaseManager";
constexpr std::string_view NetworkErrorKey = "Text_UI_NetworkError";
/// For when the network is lost before the texts have been loaded.
constexpr char BuiltInNetworkError[] = "Network error occurred.\nplease check network status.";

std::chrono::milliseconds Since(double start) {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Clock::Monotonic() - start));
}

}  // namespace

MIVO_COMPONENT(GlobalObject);

void GlobalObject::OnCreate() {
    SingletonMono::OnCreate();
    // A doomed instance must stop here, before it subscribes to the device or starts services.
    if (IsDoomed()) return;
    // Without this the first frame's delta would span all the real time so far, and could trip the
    // network check at once.
    _start_time = Time::RealNow();
    if (const SceneObject* camera = SceneObject::FindActive(Const::GLOBAL_UI_CAMERA)) {
        _camShake = camera->GetComponentRef<CameraShaker>();
    }
    Device::Current().KeepAwake(true);
    Device::Current().focusChanged.Add(this, [this](bool focused) { OnPauseChanged(!focused); });
    StartServices();
}

void GlobalObject::StartServices() {
    if (SceneObject::FindActive(ServiceHubName)) return;
    SceneObject& hub = SceneObject::Create(ServiceHubName, &Object());
    Connected<RootConnections>().AddServiceHub(hub);
    hub.AddComponent<SyncContext>();
}

void GlobalObject::OnFrame() {
    // The exchange stores the current time and yields the previous frame's. This comes before
    // WatchNetwork, which adds up the delta.
    _delta_time = Time::RealNow() - std::exchange(_start_time, Time::RealNow());
    _time = Time::Now();

    // Another message may have taken the box over, and then our answer never comes.
    _isShowNetworkError &= Connected<RootConnections>().IsMessageShown();
    if (_isShowNetworkError) return;
    if (WatchNetwork()) return ShowNetworkError();
    if (IsPause) {
        _SetPauseState();
    } else if (Device::Current().input.WasPressed(Key::Back)) {
        Connected<RootConnections>().OnBackKey();
    }
}

UtcTime GlobalObject::p_UtcNow() const {
    // If the server's 12:00:00 arrived at monotonic 100, a reading of 130.5 gives 12:00:30.5. Time
    // and reading must therefore be updated together.
    return _curTime + Since(_startTime);
}

WallTime GlobalObject::p_NewYorkNow() const {
    return _curNewyorkTime + Since(_startNewyorkTime);
}

void GlobalObject::UpdateServerTime(UtcTime dt) {
    _curTime = dt;
    _startTime = Clock::Monotonic();
}

void GlobalObject::UpdateNewyorkTime(WallTime dt) {
    _curNewyorkTime = dt;
    _startNewyorkTime = Clock::Monotonic();
}

bool GlobalObject::WatchNetwork() {
    // One reachable frame resets the count. Offline at 0.5 seconds a frame, the tenth frame
    // reaches the limit of 5.
    _networkCheckPlayTime = Device::Current().reachable ? 0 : _networkCheckPlayTime + _delta_time;
    return _networkCheckPlayTime >= _networkCheckTime;
}

void GlobalObject::ShowNetworkError() {
    _isShowNetworkError = true;
    _SetPauseState();
    RootConnections& connections = Connected<RootConnections>();
    const std::string text = connections.Text(NetworkErrorKey, {});
    // A text equal to its own key means that no text was found, so the built-in one is shown.
    connections.ShowNetworkError(text == NetworkErrorKey ? BuiltInNetworkError : text,
                                 Guarded(this, [this] { ConfirmNetworkError(); }));
}

void GlobalObject::ConfirmNetworkError() {
    _isShowNetworkError = false;
    // Starts the count over, so the box does not return on the next frame while the network is
    // still away.
    _networkCheckPlayTime = 0;
    if (Connected<RootConnections>().IsOnTitleScene()) {
        Device::Current().Quit();
    } else {
        Connected<RootConnections>().GoToTitleScene();
    }
}

void GlobalObject::OnPauseChanged(bool paused) {
    // The log goes out only on the change into pause; the steps further down run again at each
    // repeated pause report.
    if (paused && !IsPause) Connected<RootConnections>().SendReconnectLog();
    IsPause = paused;
    if (!paused) return;
    _SetPauseState();
    Connected<RootConnections>().RescheduleNotifications();
}

void GlobalObject::_SetPauseState() {
    Connected<RootConnections>().PauseStage();
}

void GlobalObject::CameraShake() {
    // The camera is looked up once, in OnCreate; if none was found, shaking does nothing.
    if (_camShake) _camShake->ShakeCamera();
}

void GlobalObject::CameraShake(int power, float duration) {
    if (_camShake) _camShake->ShakeCamera(power, duration);
}

void GlobalObject::UnusedAssetsCleanup() {
    StartRoutine(CleanUp());
}

Routine GlobalObject::CleanUp() {
    // What was destroyed in this frame holds on to its assets until the frame ends.
    co_await NextFrame();
    AssetLibrary::Current().ReleaseUnused();
}

void GlobalObject::OnGranted(int /*requestCode*/) {
    // The request code is not looked at, and the callback stays set, so it also gets the answer to
    // any later request until it is replaced.
    if (_callback_granted) _callback_granted(true);
}

void GlobalObject::OnDenied(int /*requestCode*/) {
    if (_callback_granted) _callback_granted(false);
}

}  // namespace mivo
