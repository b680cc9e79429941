// Logging in: finding the user document, making it, resetting an old one, and marking a link.
#include "core/util/util.h"
#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "online/connections.h"
#include "online/fire_base_manager.h"
#include "online/prompts.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"

namespace mivo {
namespace {

using Store = FireBaseFireStore_Proccess;
using protocol::FieldMap;

// The count travels inside the LoginAttempt, so it spans every round of Login, _QueryAddNewUser
// and _TransactionUser. With 3, the fourth call to _QueryAddNewUser in one attempt fails instead
// of going round again.
constexpr int MaxCreations = 3;
constexpr int MaxUidDraws = 20;
constexpr int WelcomeCoins = 10000;
constexpr const char* LinkMark = "linked";

// Runs for a new document and again in FinishLogin, so the stored device is the one of the latest
// finished login.
void StampDevice(fb_UserInfo& user) {
    const DeviceFacts& device = Device::Current().facts;
    user.device_model = device.model;
    user.os_version = device.operatingSystem;
    user.deviceUniqueIdentifier = device.uniqueId;
}

// Reads user.uid, so the uid must be set first: uid "123" gives "GUEST-123". Without any photo
// rows the key stays empty.
void GiveGuestProfile(fb_UserInfo& user) {
    const auto& photos = DataManager::Instance().List_ProfilePhotoInfo;
    user.userNickName = "GUEST-" + user.uid;
    user.profilePhotoKey = photos.empty() ? "" : photos.front()->ProfilePhoto;
}

// Leaves resetData false, lastLoginTime unset and lastClearStageKey 0. WasNeverLoggedIn looks for
// exactly this state, so setting one of them here would cost a player the first hearts if the run
// ended before FinishLogin.
fb_UserInfo NewUser(const std::string& userId, std::int64_t uid) {
    fb_UserInfo user;
    user.uid = std::to_string(uid);
    user.userId = userId;
    user.logintype = EnumName(E_AuthType::Guest);
    user.selectSkinKey = 1;
    user.country = FireBaseManager::Instance().Analytics.GetCountryCode();
    StampDevice(user);
    GiveGuestProfile(user);
    return user;
}

/// Made by a run that ended before its first login did. It looks like an old document, but is owed hearts, not a reset.
bool WasNeverLoggedIn(const FieldMap& map, const fb_UserInfo& user) {
    // A document without the key also reads as resetData false. Only the presence of the key tells
    // a document written by toDictionary from one of the old layout.
    return map.contains("resetData") && !user.resetData && !user.lastLoginTime && user.lastClearStageKey == 0;
}

// A guest type changes neither the marks nor the email, only the two times and logintype. Marks of
// other providers are kept, so one account can carry several.
void MarkLink(fb_UserInfo& user, E_AuthType type, const std::string& email, UtcTime now) {
    if (type == E_AuthType::Google) user.googleToken = LinkMark;
    if (type == E_AuthType::FaceBook) user.fbToken = LinkMark;
    if (type == E_AuthType::Apple) user.appleId = LinkMark;
    if (type != E_AuthType::Guest) user.email = email;
    user.linkTime = user.lastLoginTime = now;
    user.logintype = EnumName(type);
}

}  // namespace

// Builds the usual store answer and calls it at once with false, so a failure before any write
// reaches the caller in the same form as a failed commit.
void Store::LoginAttempt::Fail() const {
    Answering(std::make_shared<LoginPacket>(), packet_error::StoreFailed, cb)(false);
}

void Store::Login(const std::string& userId, NetCallback cb, bool isNewUser) {
    Login({userId, std::move(cb), isNewUser});
}

// Also the way back in after _TransactionUser, so it starts from cleared state each time. One
// attempt may pass here several times, and the callback is answered at the end of the last pass.
void Store::Login(const LoginAttempt& attempt) {
    Clear();
    msPlayerInfo::Instance().ClearInfo();
    if (attempt.userId.empty()) return FireBaseManager::Instance().Auth.TryGuestLogin(attempt.cb);
    _SetupDataBase(attempt.userId);
    _QueryGetUser(attempt.userId, [this, attempt](bool success, const FieldMap& map) {
        if (!success) return attempt.Fail();
        // A read that succeeds with a null map means that there is no document. A failed read has
        // to stay apart from this, or a lost connection would lead to creating an account.
        if (map.is_null()) return _QueryAddNewUser(attempt);
        const fb_UserInfo user(map);
        // isNewUser is set by _QueryAddNewUser before the document is made, so the pass that
        // follows a creation goes on to the hearts below.
        if (!attempt.isNewUser && !WasNeverLoggedIn(map, user)) {
            return user.resetData ? FinishLogin(attempt, user, {}) : ResetOldAccount(attempt, user);
        }
        // The hearts come first: once the document is marked current, no later login would make up for them.
        _QueryAddItem(item_keys::Stamina, Tuning().StaminaMax,
                      [=, this](bool filled) { filled ? FinishLogin(attempt, user, {}) : attempt.Fail(); });
    });
}

// Both the normal path and the reset end here. The gifts and the whole user document go in one
// commit, and its outcome answers the caller. The user is a copy, so the caller's record keeps its
// old values.
void Store::FinishLogin(const LoginAttempt& attempt, fb_UserInfo user, const WriteBatch& gifts) {
    const auto packet = std::make_shared<LoginPacket>();
    // The packet is what gets filled here, from the user.
    _ConvertLoginPacketToFBUserInfo(*packet, user);
    // From the next login on, this sends the account straight to FinishLogin, with neither hearts
    // nor reset.
    user.resetData = true;
    user.lastLoginTime = Now();
    StampDevice(user);
    Commit(WriteBatch(gifts).Merge(_user, user.toDictionary()),
           Answering(packet, packet_error::StoreFailed, attempt.cb));
}

// Changes only a copy of the user and what is kept on the device. The document stays as it was
// until FinishLogin commits, so a run that ends while the box is open simply repeats the reset at
// the next login.
void Store::ResetOldAccount(const LoginAttempt& attempt, fb_UserInfo user) {
    user.lastClearStageKey = 0;
    user.selectSkinKey = 0;
    user.tutorialClearList.clear();
    GiveGuestProfile(user);
    Connected<TutorialProgress>().MarkUninitialized();
    Device::Current().preferences.Clear();
    // The login wait is lifted while the player reads the box and begun again on the answer, so
    // the EndWait that follows the login's answer has a wait to end.
    Prompts::Current().EndWait(msPacketType::Packet_Login);
    Prompts::Current().Tell(GameText("Text_UI_Welcome_Popup_Desc"), Guarded(this, [=, this] {
                                Prompts::Current().BeginWait(msPacketType::Packet_Login);
                                // In one batch with the mark that the reset is done, so the coins come once.
                                WriteBatch gifts;
                                AddToBatch(gifts, {{item_keys::FreeCoin, WelcomeCoins}});
                                FinishLogin(attempt, user, gifts);
                            }));
}

// Takes the attempt by value because it changes it. The raised count and isNewUser then go with
// the copy through _TransactionUser into the next Login.
void Store::_QueryAddNewUser(LoginAttempt attempt) {
    if (++attempt.creations > MaxCreations) return attempt.Fail();
    attempt.isNewUser = true;
    _QueryCreateCheckUID(MaxUidDraws, [this, attempt](bool success, std::int64_t uid) {
        success ? _TransactionUser(NewUser(attempt.userId, uid), attempt) : attempt.Fail();
    });
}

// Draws a uid, asks whether a user has it, and calls itself with one draw fewer if so. After 20
// taken uids drawsLeft is 0 and the answer is false.
void Store::_QueryCreateCheckUID(int drawsLeft, std::function<void(bool, std::int64_t)> onComplete) {
    if (drawsLeft == 0) return onComplete(false, 0);
    const std::int64_t uid = Util::GenerateUniqueID();
    Documents().Query({DB_USERS_NAME, {{protocol::UidKey, std::to_string(uid)}}},
                      Guarded(this, [=, this](const auto& found) {
                          // Only a uid that was found costs a draw. A failed query has no value
                          // and ends the search with false, as nothing is known about the uid
                          // then.
                          if (found && !found->empty()) return _QueryCreateCheckUID(drawsLeft - 1, onComplete);
                          onComplete(found.has_value(), uid);
                      }));
}

// Whether it was made here, made elsewhere meanwhile or refused, the next login finds out.
void Store::_TransactionUser(const fb_UserInfo& user, const LoginAttempt& attempt) {
    // Holds its own copies of the path and the fields, so it depends on neither _user nor the
    // caller's record when it runs. It answers true only if nothing was found at the path.
    const auto create = [path = _user, map = FieldMap(user.toDictionary())](Transaction& transaction) {
        transaction.Replace(path, map);
        return transaction.Get(path).is_null();
    };
    Transact(create, [this, attempt](bool) { Login(attempt); });
}

// A missing time becomes 0, which the stamina code reads as no period or no window.
void Store::_ConvertLoginPacketToFBUserInfo(LoginPacket& packet, const fb_UserInfo& user) {
    const auto packed = _ConvertDateTimeToBinaryToTimeStamp;
    packet.stamina_refillStartTime = packed(user.stamina_refillTime);
    packet.staminaUnlimitedInfo = {packed(user.unltd_stamina_startTime), packed(user.unltd_stamina_endTime)};
}

// Works on the document of the given userId, which need not be the one in _user. The email and the
// time are taken before the transaction, so they are the same however often it runs.
void Store::PlatformLogin(E_AuthType type, const std::string& /*token*/, const std::string& userId,
                          OnComplete onComplete) {
    msPlayerInfo::Instance().CompleteLogin = false;
    const auto& signedIn = FireBaseManager::Instance().Auth.User();
    const auto mark = [type, path = protocol::UserPath(userId), email = signedIn ? signedIn->Email : "",
                       now = Now()](Transaction& transaction) {
        const FieldMap map = transaction.Get(path);
        fb_UserInfo user(map);
        MarkLink(user, type, email, now);
        transaction.Replace(path, user.toDictionary());
        // A null map means that there was no document to link, and the transaction then answers
        // false.
        return !map.is_null();
    };
    Transact(mark, std::move(onComplete));
}

}  // namespace mivo
