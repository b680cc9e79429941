// The hub of the online services, and the timed jobs of theirs that need a component.
#pragma once

#include "core/components/singleton_mono.h"
#include "online/analytics/fire_base_analytics.h"
#include "online/auth/fire_base_auth.h"
#include "online/fire_base_functions.h"
#include "online/platform/fire_base_admob.h"
#include "online/store/fire_store.h"

namespace mivo {

class FireBaseManager : public SingletonMono<FireBaseManager> {
public:
    FireBaseAuth_Proccess Auth;
    FireBaseFireStore_Proccess FireStore;
    FireBaseAdmob Admob;
    FireBaseAnalytics Analytics;
    FireBaseFunctions Functions;

    /// Offers or forces an update and sets the root's clocks; from then on it repeats itself every hour. The caller
    /// starts it. A failure is reported once the player has confirmed its box.
    Routine Co_PostVersionCheck(std::function<void(bool)> completeCallBack = {});

    /// Logs one regenerated heart after so many seconds, unless it is called again before.
    void SendStaminaLog(int time);
    void HandleRewardedAdClosed();

protected:
    void OnCreate() override;

private:
    static constexpr float VersionCheckPeriod = 3600;

    void OnFrame() override;
    Routine _Co_AutoVersionCheck();
    Routine _coWaitForRechargeStamina(int time);

    RoutineHandle _coWaitForRechargeTime;
    float _autoVersionCheckTime = VersionCheckPeriod;
    RoutineHandle _autoVersionCheck;
};

}  // namespace mivo
