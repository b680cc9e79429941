// The three listeners that keep the player state a mirror of the documents.
#include <algorithm>

#include "base/strings.h"
#include "core/messages/messages.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "online/connections.h"
#include "online/prompts.h"
#include "online/store/fire_store.h"
#include "services/cloud/document_client.h"

namespace mivo {
namespace {

constexpr auto Packed = _ConvertDateTimeToBinaryToTimeStamp;

void AnnounceGoods() {
    SendMessage(MessageSendInfo_Basic(E_SyncMessage::UI_UpdateGoods));
}

// Copies fields only and tells no one, so that HearUser can finish the whole state first. The uid
// is text in the document and a number in the player state; text that is no number becomes 0.
void MirrorIdentity(msPlayerInfo& player, const fb_UserInfo& user) {
    player.UserId = user.userId;
    player.Uid = ParseNumber<std::int64_t>(user.uid).value_or(0);
    player.LoginType = ToLoginType(user.logintype);
    player.AppleId = user.appleId;
    player.FbToken = user.fbToken;
    player.GpgsToken = user.googleToken;
    player.DeviceUniqueID = user.deviceUniqueIdentifier;
    player.LastLoginTime = Packed(user.lastLoginTime);
    player.UserNickName = user.userNickName;
    player.Select_ProfilePhoto = user.profilePhotoKey;
}

void MirrorProgress(msPlayerInfo& player, const fb_UserInfo& user) {
    player.TutorialClearList = user.tutorialClearList;
    player.SelectedSkinKey = user.selectSkinKey;
    player.VirorHelp_Step = user.curVirorHelpStep;
    player.Last_ClearStageKey = user.lastClearStageKey;
    const fb_CumulativeLogin& daily = user.cumulativeLogin;
    player.CumulativeLogin = {daily.group, daily.step, Packed(daily.receiveTime)};
    const fb_RemainTimeEvent& event = user.remainTimeEvent;
    player.RemainTimeEventInfo = {event.group, event.step, event.cumulativeTime};
    player.StartRemainTimeEventTime = Packed(event.eventStartTime);
    player.RemainTime = user.remainTime;
    // Both derive from fields set above, the chosen skin and the last cleared stage, so they have
    // to come after them.
    player.SetSkinInfo();
    player.SetLevelUpRewadInfo(player.Last_ClearStageKey);
}

/// True when any of them has changed.
bool MirrorStaminaTimes(msPlayerInfo& player, const fb_UserInfo& user) {
    // A tuple of references: comparing it looks at the three player fields, and assigning to it
    // writes them. The comparison must come before the assignment, or nothing would ever count as
    // changed.
    auto held = std::tie(player.StartRefillStaminaTime, player.StaminaUnlimitedInfo.startTime,
                         player.StaminaUnlimitedInfo.endTime);
    const std::tuple stored(Packed(user.stamina_refillTime), Packed(user.unltd_stamina_startTime),
                            Packed(user.unltd_stamina_endTime));
    const bool changed = held != stored;
    held = stored;
    return changed;
}

// Until the login is complete the document may still name the device used before, so a difference
// means nothing yet. A blank id names no device and is passed over too.
void QuitIfLoggedInElsewhere(const msPlayerInfo& player) {
    if (!player.CompleteLogin || player.DeviceUniqueID.empty()) return;
    if (player.DeviceUniqueID == Device::Current().facts.uniqueId) return;
    // With the back key ignored, OK is the only way out of the box, and it quits.
    Prompts::Current().Tell(
        GameText("Text_UI_Login_DupplicateLogin"), [] { Device::Current().Quit(); }, Prompts::Back::Ignored);
}

// The state is whole before anyone is told, as whoever is told may write it all back.
void HearUser(const fb_UserInfo& user) {
    msPlayerInfo& player = msPlayerInfo::Instance();
    MirrorIdentity(player, user);
    // The result is kept until the progress has been mirrored as well, since announcing here would
    // let a receiver write back a state that is half old.
    const bool staminaTimesChanged = MirrorStaminaTimes(player, user);
    MirrorProgress(player, user);
    // Comes after MirrorProgress, which has just replaced the tutorial list.
    Connected<TutorialProgress>().RefreshTutorialClearList();
    if (staminaTimesChanged) AnnounceGoods();
    QuitIfLoggedInElsewhere(player);
}

// Applies the changes one by one, then recomputes the totals and announces once for them all.
// Without changes it stays silent.
void HearItems(std::span<const DocumentChange> changes) {
    if (changes.empty()) return;
    msPlayerInfo& player = msPlayerInfo::Instance();
    for (const auto& [kind, document] : changes) {
        const auto key = ParseNumber<int>(document.Id());
        // Documents whose id is not a number are no items of the table and are skipped.
        if (!key) continue;
        const int value = fb_ItemInfo(document.fields).value;
        if (kind == ChangeKind::Removed) {
            // Added and modified documents are treated alike: a key already in the list is
            // overwritten. So when a new listener reports as added what the list still holds, no
            // second entry appears.
            std::erase_if(player.ListItemInfo, [&](const ItemInfo& item) { return item.key == key; });
        } else if (ItemInfo* held = player.FindItem(*key)) {
            held->value = value;
        } else {
            player.ListItemInfo.push_back({*key, value});
        }
    }
    // The totals come from the list, so they are renewed after the last change and before anyone
    // is told to show them.
    player.SetWealth();
    AnnounceGoods();
}

void HearLevelUpRewards(std::span<const DocumentChange> changes) {
    msPlayerInfo& player = msPlayerInfo::Instance();
    auto& received = player.ListReceivedLevelUpRewardInfo;
    for (const auto& [kind, document] : changes) {
        const auto key = ParseNumber<int>(document.Id());
        // A modified document needs nothing, as its key was listed when it was added.
        if (key && kind == ChangeKind::Added) player.AddReceiveLevelUpRewardKey(*key);
        // An id that is no number leaves the key empty, which equals no reward's key, so nothing
        // is erased.
        if (kind == ChangeKind::Removed) std::erase_if(received, [&](const auto& reward) { return reward.key == key; });
    }
    std::ranges::sort(received, {}, &LevelUpRewardnfo::key);
    // The box that is due depends on the received keys and on the last cleared stage.
    // MirrorProgress makes the same call for the other half, so the result is right whichever
    // listener hears first.
    player.SetLevelUpRewadInfo(player.Last_ClearStageKey);
}

}  // namespace

void FireBaseFireStore_Proccess::_ListenerDB() {
    const auto hearUser = [this](const protocol::FieldMap& map) {
        // Set before HearUser, because those it tells may write the state back at once, and
        // WriteUser would refuse them. A missing document sets it to false, which keeps blanks
        // from being stored.
        _mirrored = !map.is_null();
        HearUser(fb_UserInfo(map));
    };
    // The handles are kept in the store, and Clear lets go of them. Assigning the list replaces
    // those held before, so there is one set of listeners at a time.
    _listeners = {Documents().ListenToDocument(_user, hearUser), Documents().ListenToCollection(_items, HearItems),
                  Documents().ListenToCollection(_levelUpRewards, HearLevelUpRewards)};
}

}  // namespace mivo
