/*
 * Starts the online services and runs their waiting jobs as routines. A version check makes two
 * requests in turn, first for the version and then for the time, and a failure of either ends it
 * with an error box. When both succeed, a countdown is started that later begins the next check.
 * The stamina log and the end of a rewarded ad also wait here, on routines of this component.
 */
#include "online/fire_base_manager.h"

#include "base/http_client.h"
#include "core/root/global_object.h"
#include "data/content/version_info.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "online/connections.h"
#include "online/prompts.h"

namespace mivo {
namespace {

/// A GET that ends with the routine that made it.
class WebRequest {
public:
    explicit WebRequest(std::string url) : _transfer(HttpClient::Instance().Get(std::move(url))) {}
    ~WebRequest() { _transfer.Cancel(); }
    // A copy would cancel the same transfer a second time, perhaps while the first still needs it.
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return _transfer.IsDone(); }
    const HttpResponse& Response() const { return _transfer.Response(); }

private:
    HttpTransfer _transfer;
};

void LeaveForTheStore() {
    Device::Current().Quit();
    Device::Current().OpenAddress(msVersionInfo::App_url());
}

// False means a failed or unreadable answer, not an outdated client: a necessary update shows its
// box and still returns true.
bool CheckVersion(const HttpResponse& answer) {
    auto update = E_Client_Update_Type::None;
    if (!answer.Ok() || !msVersionInfo::VersionCheck(answer.body, update)) return false;
    if (update == E_Client_Update_Type::Necessary) {
        Prompts::Current().Tell(GameText("Text_UI_Version_Necessary"), LeaveForTheStore, Prompts::Back::Ignored);
    } else if (update == E_Client_Update_Type::Advice) {
        Prompts::Current().Offer(GameText("Text_UI_Version_Advice"), LeaveForTheStore);
    }
    return true;
}

// UTC comes from the Date header and New York time from the body. Both are checked before either
// clock is set, so a bad answer changes neither.
bool SetClocks(const HttpResponse& answer) {
    WallTime newYork;
    const auto utc = ParseHttpDate(answer.Header("date"));
    if (!answer.Ok() || !utc || !msVersionInfo::DateTimeCheck(answer.body, newYork)) return false;
    GlobalObject::p_Instance().UpdateServerTime(*utc);
    GlobalObject::p_Instance().UpdateNewyorkTime(newYork);
    return true;
}

void ShowVersionError(const std::function<void(bool)>& complete) {
    const auto confirmed = [complete] {
        if (complete) complete(false);
    };
    Prompts::Current().Tell(GameText("Text_UI_VersionError"), confirmed, Prompts::Back::Ignored);
}

}  // namespace

MIVO_COMPONENT(FireBaseManager);

void FireBaseManager::OnCreate() {
    SingletonMono::OnCreate();
    // A doomed instance must not start the services again or subscribe to the refills.
    if (IsDoomed()) return;
    Admob.Init();
    Analytics.Init();
    Functions.Init();
    msPlayerInfo::Instance().StaminaRefilling.Add(this, [this](int seconds) { SendStaminaLog(seconds); });
}

void FireBaseManager::OnFrame() {
    Admob.OnUpdate(FireBaseAdmob::Ticks(LocalTime(Clock::UtcNow()).time_since_epoch()).count());
}

Routine FireBaseManager::Co_PostVersionCheck(std::function<void(bool)> completeCallBack) {
    const WebRequest version(msVersionInfo::VERSION_URL());
    while (!version.IsDone()) co_await NextFrame();
    if (!CheckVersion(version.Response())) co_return ShowVersionError(completeCallBack);

    const WebRequest now(msVersionInfo::DATETIME_URL());
    while (!now.IsDone()) co_await NextFrame();
    if (!SetClocks(now.Response())) co_return ShowVersionError(completeCallBack);

    // A check made while a countdown runs must not start a second one.
    if (!_autoVersionCheck.IsRunning()) _autoVersionCheck = StartRoutine(_Co_AutoVersionCheck());
    if (completeCallBack) completeCallBack(true);
}

// Counting from 3600 down to -1 takes 3601 waits of one second. After that it looks again each
// second until no stage is under way, so that an update box does not interrupt play.
Routine FireBaseManager::_Co_AutoVersionCheck() {
    do {
        co_await Seconds(1);
        --_autoVersionCheckTime;
    } while (_autoVersionCheckTime >= 0 || !Connected<PlayStatus>().IsReady());
    _autoVersionCheckTime = VersionCheckPeriod;
    StartRoutine(Co_PostVersionCheck());
}

void FireBaseManager::SendStaminaLog(int time) {
    // Stopping the earlier wait leaves one log pending, for the latest time given.
    _coWaitForRechargeTime.Stop();
    _coWaitForRechargeTime = StartRoutine(_coWaitForRechargeStamina(time));
}

Routine FireBaseManager::_coWaitForRechargeStamina(int time) {
    co_await Seconds(time);
    const msDataInfoItemInfo* item = DataManager::Instance().GetItemInfo(E_Item_Type::Stamina);
    if (!item) co_return;
    Analytics.SendItemLog("Stamina", item->Name, std::to_string(item->Key), 1, msPlayerInfo::Instance().Stamina,
                          "GET_REGEN", "GET_REGEN");
}

void FireBaseManager::HandleRewardedAdClosed() {
    StartRoutine(Admob.CoWaitForResult());
}

}  // namespace mivo
