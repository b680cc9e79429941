// Hearts that come back with time, and the window in which they are not needed.
#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/player/player_info.h"
#include "data/player/stamina_refill.h"
#include "online/store/fire_store.h"
#include "services/cloud/document_client.h"

namespace mivo {
namespace {

using Store = FireBaseFireStore_Proccess;

// Decides between starting the clock and refilling. With a maximum of 5, 3 hearts and no period,
// it keeps the 3 and sets the start to now. With 0 hearts, a full gauge or a running period,
// RefillStamina decides.
StaminaGauge Refilled(StaminaGauge gauge, UtcTime now) {
    // Only a player with none gets a heart as the clock starts.
    const bool onlyStartsClock = gauge.periodStart == 0 && gauge.points > 0 && gauge.points < Tuning().StaminaMax;
    if (onlyStartsClock) return {gauge.points, PackDate(now)};
    return RefillStamina(gauge, now, Tuning().StaminaMax, std::chrono::seconds(Tuning().StaminaRefillTime));
}

}  // namespace

// The error code handed over is 0, unlike the other requests, which pass StoreFailed.
void Store::UpdateStamina(NetCallback cb) {
    _QueryUpdateStamina(Answering(std::make_shared<msPacketBase>(), 0, std::move(cb)));
}

// An expired window is cleared first, then the hearts are brought up to date whether or not that
// write succeeded.
void Store::_QueryUpdateStamina(OnComplete onComplete) {
    _QueryUpdateUnltdStamina([this, onComplete = std::move(onComplete)](bool) { Regenerate(onComplete); });
}

void Store::_QueryUpdateUnltdStamina(OnComplete onComplete) {
    const PackedDate end = msPlayerInfo::Instance().StaminaUnlimitedInfo.endTime;
    // Without a window, or with one still running, there is nothing to write and the answer is
    // true. An end equal to now counts as over.
    if (end == 0 || UnpackDate(end) > Now()) return Complete(onComplete, true);
    WriteUser([](fb_UserInfo& user) { user.unltd_stamina_startTime = user.unltd_stamina_endTime = std::nullopt; },
              std::move(onComplete));
}

// The hearts and the new start of the period go in one batch: apart, a crash or a second call would give them twice.
void Store::Regenerate(OnComplete onComplete) {
    // Remembers the change count at the moment of asking, to compare it when the item arrives.
    _QueryGetItem(item_keys::Stamina, [this, onComplete, asked = _itemChanges](bool success,
                                                                               const protocol::FieldMap& map) {
        if (!success) return Complete(onComplete, false);
        // Some hearts were added or used while the query ran. Writing a total based on the older
        // count would undo that change, so it asks again.
        if (asked != _itemChanges) return Regenerate(onComplete);
        fb_ItemInfo hearts(map);
        // A stored count below 0 is taken as 0, so refilling starts from an empty gauge.
        const StaminaGauge before{std::max(hearts.value, 0), msPlayerInfo::Instance().StartRefillStaminaTime};
        const StaminaGauge after = Refilled(before, Now());
        if (after == before) return Complete(onComplete, true);
        WriteBatch batch;
        if (after.points != before.points) {
            // Makes any other read still on its way see that its count is out of date.
            ++_itemChanges;
            hearts.value = after.points;
            hearts.lastAddTime = Now();
            batch.Merge(ItemPath(item_keys::Stamina), hearts.toDictionary());
        }
        WriteUser([&](fb_UserInfo& user) { user.stamina_refillTime = _ConvertBinaryToTimeStamp(after.periodStart); },
                  onComplete, &batch);
    });
}

// The window grows only after the item was used. The amount serves both as the number used and as
// the seconds added.
void Store::_QueryUseUnlimitedStamina(int key, int amount, OnComplete onComplete) {
    _QueryUseItem(key, amount, [=, this](bool used) {
        if (!used) return Complete(onComplete, false);
        WriteBatch batch;
        ExtendUnlimitedWindow(batch, amount);
        Commit(batch, onComplete);
    });
}

// Only adds to the batch, and the caller commits. A running window keeps its start and grows at
// its end: with 600 seconds left, 1800 more make 2400. Otherwise the window starts now.
void Store::ExtendUnlimitedWindow(WriteBatch& batch, std::int64_t seconds) const {
    const fb_UserInfo user(Documents().Peek(_user));
    const UtcTime now = Now();
    // An empty optional compares as less than any time, so running also proves that the end has a
    // value, which the line for the end relies on.
    const bool running = user.unltd_stamina_endTime > now;
    const UtcTime start = running ? user.unltd_stamina_startTime.value_or(now) : now;
    const UtcTime end = (running ? *user.unltd_stamina_endTime : now) + std::chrono::seconds(seconds);
    batch.Merge(_user, {{"unltd_stamina_startTime", protocol::TimeValue(start)},
                        {"unltd_stamina_endTime", protocol::TimeValue(end)}});
}

}  // namespace mivo
