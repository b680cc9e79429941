// Schedules the reminders of the PushInfo table: after days away, and when the hearts are full again.
#pragma once

#include "core/components/singleton_mono.h"
#include "data/game_enums.h"
#include "online/platform/notification_sender.h"

namespace mivo {

class msDataInfoPushInfo;

class NotificationManager : public SingletonMono<NotificationManager> {
public:
    /// Schedules every rule, or moves it.
    void RegistNotifications();
    /// `addSeconds` is how long from now a stamina rule fires.
    void RegistNotifyData(int pushInfoKey, double addSeconds);
    /// The first rule of that kind and value, or null.
    static const msDataInfoPushInfo* GetNotificationData(E_Condition_Type notifyType, int conditionValue);

protected:
    void OnCreate() override;

private:
    void RegistStaminaNotice();
    static std::optional<UtcTime> _CalculateLocalTime(const msDataInfoPushInfo& rule);

    Ref<Notification_Android> notification_Android;
};

}  // namespace mivo
