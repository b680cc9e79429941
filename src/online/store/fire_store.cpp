// The store's basic reads and writes.
#include "online/store/fire_store.h"

#include <algorithm>

#include "core/root/global_object.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "online/fire_base_manager.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"

namespace mivo {

using Store = FireBaseFireStore_Proccess;
using protocol::FieldMap;

// Clear comes first, so that the listeners of the last login are dropped before new paths exist.
// _ListenerDB comes last because it reads _user, _items and _levelUpRewards, and would listen to
// the wrong place if any of them were still blank.
void Store::_SetupDataBase(const std::string& userId) {
    Clear();
    _user = protocol::UserPath(userId);
    _items = _user + "/items";
    _levelUpRewards = _user + "/newLevelupRewards";
    _purchases = _user + "/purchases";
    _ListenerDB();
}

// Resetting _mirrored matters as much as the paths: from here until the user listener hears an
// existing document, WriteUser refuses to store anything.
void Store::Clear() {
    _listeners.clear();
    _mirrored = false;
    _user = _items = _levelUpRewards = _purchases = "";
}

// Compares whole paths, so the path in _user is the only record of whose documents are open.
bool Store::IsOpenFor(const std::string& userId) const {
    return _user == protocol::UserPath(userId);
}

// Looks the account up by a field of the document, not by its path, and takes the first match. The
// flag tells whether the lookup itself worked: true with a null map means that there is no such
// account, false that nothing is known.
void Store::_QueryGetUser(const std::string& userId, OnRead onComplete) {
    Documents().Query({DB_USERS_NAME, {{protocol::AccountKey, userId}}}, Guarded(this, [onComplete](const auto& found) {
                          onComplete(found.has_value(), found && !found->empty() ? found->front().fields : FieldMap());
                      }));
}

// As in _QueryGetUser, success means that the read was answered, not that the item exists.
void Store::_QueryGetItem(int key, OnRead onComplete) {
    Documents().Get(ItemPath(key), Guarded(this, [onComplete](const auto& found) {
                        onComplete(found.has_value(), found ? found->fields : FieldMap());
                    }));
}

// A merge leaves the stored fields that the map does not name as they are. WriteUser relies on
// this when it takes keys out of its map.
void Store::_QuerySetUser(const Dictionary& map, OnComplete onComplete) {
    Commit(WriteBatch().Merge(_user, map), std::move(onComplete));
}

void Store::_QueryUpdateUser(const std::string& key, const protocol::Value& value, OnComplete onComplete) {
    Commit(WriteBatch().Update(_user, {{key, value}}), std::move(onComplete));
}

void Store::Commit(const WriteBatch& batch, OnComplete onComplete) {
    Documents().Commit(batch, Guarded(this, [onComplete](bool stored) { Complete(onComplete, stored); }));
}

// The Bool of the answer does not tell a body that returned false from a failed commit; Answering
// sorts out a lost server afterwards. The bodies passed in from this folder capture their path and
// time by value, so they read no member of the store while they run.
void Store::Transact(std::function<bool(Transaction&)> body, OnComplete onComplete) {
    Documents().RunTransaction(std::move(body), Guarded(this, [onComplete](TransactionResult result) {
                                   Complete(onComplete, result == TransactionResult::Committed);
                               }));
}

void Store::WriteUser(const std::function<void(fb_UserInfo&)>& change, OnComplete onComplete,
                      const WriteBatch* others) {
    // A step of the last session may end after a new login has cleared the state, and must not store the blanks.
    if (!_mirrored) return Complete(onComplete, false);
    // The change is applied to a fresh copy and runs before this method returns, so callers may
    // capture their arguments by reference in it. It does not run at all when the state is not
    // mirrored.
    fb_UserInfo user = _ConvertPlayerInfoToUserInfo();
    change(user);
    Dictionary map = user.toDictionary();
    // The player state does not hold these two.
    map.erase("linkTime");
    map.erase("email");
    // The other writes are copied, which leaves the caller's batch as it was, and go out in the
    // same commit as the user document, so that neither is stored without the other.
    others ? Commit(WriteBatch(*others).Merge(_user, map), std::move(onComplete))
           : _QuerySetUser(map, std::move(onComplete));
}

// The counterpart of MirrorIdentity, MirrorProgress and MirrorStaminaTimes in listeners.cpp. A
// field added to the document belongs in both directions, or the next whole write stores its
// default over the real value.
fb_UserInfo Store::_ConvertPlayerInfoToUserInfo() const {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const auto time = _ConvertBinaryToTimeStamp;
    fb_UserInfo user;
    user.uid = std::to_string(player.Uid);
    user.userId = player.UserId;
    user.logintype = EnumName(ToAuthType(player.LoginType));
    user.selectSkinKey = player.SelectedSkinKey;
    user.lastClearStageKey = player.Last_ClearStageKey;
    // Model and system come from the device in hand, not from the mirrored state, so each whole
    // write refreshes them.
    user.device_model = Device::Current().facts.model;
    user.os_version = Device::Current().facts.operatingSystem;
    user.stamina_refillTime = time(player.StartRefillStaminaTime);
    user.unltd_stamina_startTime = time(player.StaminaUnlimitedInfo.startTime);
    user.unltd_stamina_endTime = time(player.StaminaUnlimitedInfo.endTime);
    // Taken from the player state and not from Device, so a write puts back the id that the
    // listener last brought and does not claim the account for this device.
    user.deviceUniqueIdentifier = player.DeviceUniqueID;
    user.tutorialClearList = player.TutorialClearList;
    user.curVirorHelpStep = player.VirorHelp_Step;
    user.country = FireBaseManager::Instance().Analytics.GetCountryCode();
    user.fbToken = player.FbToken;
    user.googleToken = player.GpgsToken;
    user.appleId = player.AppleId;
    user.userNickName = player.UserNickName;
    user.profilePhotoKey = player.Select_ProfilePhoto;
    user.lastLoginTime = time(player.LastLoginTime);
    user.resetData = true;
    const CumulativeLoginInfo& daily = player.CumulativeLogin;
    user.cumulativeLogin = {daily.group, daily.step, time(daily.receivedTime)};
    const RemainTimeEventInfo& event = player.RemainTimeEventInfo;
    // The player state keeps the start time apart from the rest of the event, while the document
    // holds them together.
    user.remainTimeEvent = {event.group, event.step, event.cumulativeTime, time(player.StartRemainTimeEventTime)};
    user.remainTime = player.RemainTime;
    return user;
}

// The document id is the item key in decimal, so key 7 lies at _items + "/7". HearItems parses the
// id back into the key.
std::string Store::ItemPath(int key) const {
    return fmt::format("{}/{}", _items, key);
}

DocumentClient& Store::Documents() {
    return Cloud::Current().Documents();
}

UtcTime Store::Now() {
    return GlobalObject::p_Instance().p_UtcNow();
}

void Store::Complete(const OnComplete& onComplete, bool success) {
    if (onComplete) onComplete(success);
}

// Caller and completion share the packet, so it lives until the answer and may be filled in
// meanwhile. On success ERROR is left alone. The choice between the two errors is made when the
// answer comes: a game start without hearts gets NoStamina, but the same failure with the server
// lost gets Unreachable.
Store::OnComplete Store::Answering(PacketPtr packet, int error, NetCallback cb) {
    return [packet = std::move(packet), error, cb = std::move(cb)](bool success) {
        // A request that was given up says nothing of hearts, coins or boxes, and must not read as a refusal.
        if (!success) packet->ERROR = Documents().HasLostServer() ? packet_error::Unreachable : error;
        if (cb) cb(*packet);
    };
}

}  // namespace mivo
