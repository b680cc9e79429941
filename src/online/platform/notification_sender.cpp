/*
 * Registers the channel, clears old schedules and sends each reminder's text and time to the
 * platform under its id.
 */
#include "online/platform/notification_sender.h"

#include <algorithm>

#include "data/text/game_text.h"
#include "services/platform/platform.h"

namespace mivo {
namespace {

constexpr const char* Channel = "channel_id";

}  // namespace

MIVO_COMPONENT(Notification_Android);

void Notification_Android::Init() {
    NotificationCentre& centre = Platform::Current().notifications;
    // Android shows no notification whose channel does not exist, so this comes before any
    // scheduling.
    centre.RegisterChannel({Channel, "Default Channel", "Generic notifications", 3});
    centre.CancelAllScheduled();
}

void Notification_Android::RegistNotificationData(const NotificationData& notificationData) {
    NotificationCentre& centre = Platform::Current().notifications;
    const int id = notificationData.Id;
    if (centre.StatusOf(id) != NotificationStatus::Scheduled) {
        // An id that is recorded but no longer scheduled has had its turn in this run.
        if (std::ranges::count(_notificationTableIds, id) > 0) return;
        _notificationTableIds.push_back(id);
    }
    centre.Schedule(id, {Channel, GameText(notificationData.Title), GameText(notificationData.Content),
                         "mivo_icon_small", notificationData.FireTime});
}

}  // namespace mivo
