// Hands reminders to the platform's notifications.
#pragma once

#include <vector>

#include "base/clock.h"
#include "core/components/mono_base.h"

namespace mivo {

struct NotificationData {
    /// Text keys.
    std::string Title;
    std::string Content;
    /// By the device's clock.
    UtcTime FireTime;
    bool Reschedule = false;
    int Id = 0;
};

class NotificationBase : public MonoBase {
public:
    virtual void Init() {}
    virtual void RegistNotificationData(const NotificationData& /*notificationData*/) {}
    virtual void UnRegistNotificationAll() {}
    /// Hides the component's own Destroy: it lets go of the platform, and removes nothing from the scene.
    virtual void Destroy() {}
};

class Notification_Android : public NotificationBase {
public:
    /// Cancels what earlier runs have scheduled.
    void Init() override;
    /// Moves one that is still scheduled; one that this run has already delivered is not sent again.
    void RegistNotificationData(const NotificationData& notificationData) override;

private:
    std::vector<int> _notificationTableIds;
};

}  // namespace mivo
