// Notifications for later. They are kept on the device, and raised on the desktop if they fall due while the game runs.
#pragma once

#include <map>

#include "base/clock.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "engine/scene/ref.h"

namespace mivo {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 0, which silences the channel, to 5.
    int importance = 3;
};

/// Missed: it fell due while the game was not running.
MIVO_ENUM(NotificationStatus, Unknown, Scheduled, Delivered, Missed);

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string icon;
    /// By the device's clock.
    UtcTime fireTime;
};

class NotificationCentre : public Tracked {
public:
    /// An empty path keeps them for this run only.
    explicit NotificationCentre(Path file);

    void RegisterChannel(NotificationChannel channel);
    /// Takes the place of whatever has that id.
    void Schedule(int id, LocalNotification notification);
    void CancelAllScheduled();
    NotificationStatus StatusOf(int id) const;
    /// Null for an unknown id.
    const LocalNotification* Find(int id) const;

private:
    struct Entry {
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    void RaiseDue();
    void Load();
    void Save() const;

    Path _file;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Entry> _entries;
    bool _unsaved = false;
};

}  // namespace mivo
