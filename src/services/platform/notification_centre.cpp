/*
 * Keeps notifications by id, mirrors them in a file and shows them when they fall due. The
 * constructor loads the file and then hooks into the Layout phase of each frame, where RaiseDue
 * runs before the save so that its status changes are written at once. Other changes only set
 * _unsaved, so several in one frame cost one write. Channels are not saved and have to be
 * registered again in each run.
 */
#include "services/platform/notification_centre.h"

#include "base/log.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "protocol/wire.h"

namespace mivo {

NotificationCentre::NotificationCentre(Path file) : _file(std::move(file)) {
    Load();
    World::Current().On(FramePhase::Layout).Add(this, [this] {
        RaiseDue();
        // The flag is cleared before saving, so a failed save is not repeated until something else
        // changes.
        if (std::exchange(_unsaved, false)) Save();
    });
}

void NotificationCentre::RegisterChannel(NotificationChannel channel) {
    _channels[channel.id] = channel;
}

void NotificationCentre::Schedule(int id, LocalNotification notification) {
    // The status falls back to Scheduled, so reusing the id of a delivered or missed notification
    // starts it afresh.
    _entries[id] = {std::move(notification)};
    _unsaved = true;
}

void NotificationCentre::CancelAllScheduled() {
    // Delivered and missed entries stay, so StatusOf can still answer for them. The |= keeps a
    // change noted earlier in the frame when nothing is erased here.
    _unsaved |= std::erase_if(_entries, [](const auto& entry) {
                    return entry.second.status == NotificationStatus::Scheduled;
                }) > 0;
}

NotificationStatus NotificationCentre::StatusOf(int id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? NotificationStatus::Unknown : found->second.status;
}

// The pointer leads into _entries: Schedule with the same id overwrites what it shows, and it
// dangles once CancelAllScheduled erases the entry.
const LocalNotification* NotificationCentre::Find(int id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : &found->second.notification;
}

void NotificationCentre::RaiseDue() {
    const UtcTime now = Clock::UtcNow();
    for (auto& [id, entry] : _entries) {
        if (entry.status != NotificationStatus::Scheduled || entry.notification.fireTime > now) continue;
        entry.status = NotificationStatus::Delivered;
        _unsaved = true;
        const auto channel = _channels.find(entry.notification.channel);
        // A silenced notification has already been marked Delivered and is merely not shown. One
        // whose channel was never registered is shown.
        if (channel != _channels.end() && channel->second.importance == 0) continue;
        Device::Current().ShowNotification({entry.notification.title, entry.notification.text});
    }
}

void NotificationCentre::Load() {
    using namespace protocol;
    const auto stored = Decode(ReadFile(_file).value_or(""));
    if (!stored) return;
    for (const Value& row : *stored) {
        const auto time = AsTime(protocol::ValueField(row, "time"));
        auto status = ParseEnum<NotificationStatus>(TextField(row, "status"));
        if (!time || !status) continue;
        // Saved as Scheduled for 12:00 and loaded at 12:05, an entry becomes Missed and is not
        // shown late. The file is not marked for saving, as the next load would judge the same.
        if (status == NotificationStatus::Scheduled && *time <= Clock::UtcNow()) status = NotificationStatus::Missed;
        _entries[IntField(row, "id")] = {{TextField(row, "channel"), TextField(row, "title"), TextField(row, "text"),
                                          TextField(row, "icon"), std::chrono::floor<UtcTime::duration>(*time)},
                                         *status};
    }
}

void NotificationCentre::Save() const {
    protocol::Value rows = protocol::Value::array();
    for (const auto& [id, entry] : _entries) {
        const auto& [channel, title, text, icon, fireTime] = entry.notification;
        rows.push_back({{"id", id},
                        {"status", EnumName(entry.status)},
                        {"channel", channel},
                        {"title", title},
                        {"text", text},
                        {"icon", icon},
                        {"time", protocol::TimeValue(fireTime)}});
    }
    if (!_file.empty() && !WriteFileQuickly(_file, protocol::Encode(rows)))
        LogWarning("The notifications cannot be saved");
}

}  // namespace mivo
