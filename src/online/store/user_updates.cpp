// The small changes of the user document, and the daily login.
#include <algorithm>

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "online/store/fire_store.h"

namespace mivo {
namespace {

using Store = FireBaseFireStore_Proccess;

// Comparable only with other readings of this kind, not with Now().
UtcTime NewYorkReading() {
    return FromUtcWallTime(GlobalObject::p_Instance().p_NewYorkNow());
}

// Null means that the calendar has no such step, which DayAfter takes as a sign to try the next
// candidate.
const msDataInfoCumulativeLoginInfo* FindDay(int group, int step) {
    const auto& days = RowsOf(DataManager::Instance().Dic_CumulativeLoginInfoByGroup, group);
    const auto found = std::ranges::find(days, step, &msDataInfoCumulativeLoginInfo::Step);
    return found == days.end() ? nullptr : *found;
}

struct CalendarDay {
    int group = 0;
    int step = 0;
    int rewardKey = 0;
};

/// The next of this calendar, else the first of the one that follows it, else the very first. Nothing without
/// calendars.
std::optional<CalendarDay> DayAfter(int group, int step) {
    const auto& calendars = DataManager::Instance().Dic_CumulativeLoginInfoByGroup;
    const int first = Tuning().CumulativeLoginEventFirstGroup;
    // An unknown group, such as the 0 of a record never filled, is replaced by the first calendar.
    // The second check stops when that one is missing as well.
    if (!calendars.contains(group)) group = first;
    if (!calendars.contains(group)) return std::nullopt;
    const auto& successors = Tuning().Dic_Cumulative_Login_Event;
    // A calendar without a listed successor is followed by group 1.
    const int successor = successors.contains(group) ? successors.at(group) : 1;
    // Capped before adding, so the largest int stays as it is instead of overflowing. An ordinary
    // step 3 becomes 4.
    const int next = std::min(step, std::numeric_limits<int>::max() - 1) + 1;
    // The first hit wins. If group 2 ends at step 7, asking for step 8 finds nothing and the
    // successor's step 1 is taken.
    for (const auto* day : {FindDay(group, next), FindDay(successor, 1), FindDay(first, 1)}) {
        if (day) return CalendarDay{day->Group, day->Step, day->RewardKey};
    }
    // Reached when none of the three has a row. Reward key 0 makes the day count as received with
    // nothing to give.
    return CalendarDay{first, 1, 0};
}

}  // namespace

void Store::SelectSkin(int skinKey, NetCallback cb) {
    WriteUser([&](fb_UserInfo& user) { user.selectSkinKey = skinKey; },
              Answering(std::make_shared<msPacketBase>(), packet_error::StoreFailed, std::move(cb)));
}

void Store::ChangeProfilePhoto(const std::string& nickname, const std::string& profilePhotoKey, NetCallback cb) {
    WriteUser(
        [&](fb_UserInfo& user) {
            user.userNickName = nickname;
            user.profilePhotoKey = profilePhotoKey;
        },
        Answering(std::make_shared<msPacketBase>(), packet_error::StoreFailed, std::move(cb)));
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // The ranking entry repeats the name and the photo, so it is written as well. The caller's
    // answer depends on the user document alone.
    if (_mirrored) _QuerySetRanking(std::to_string(player.Uid), player.Last_ClearStageKey, nickname, profilePhotoKey);
}

void Store::UpdateRemainTimeEvent(bool isClear, RemainTimeEventInfo eventInfo, OnComplete onComplete) {
    WriteUser(
        [&](fb_UserInfo& user) {
            // Clearing restarts the event's clock. Otherwise the stored start is carried over,
            // since the whole record is replaced on the next line.
            const StoredTime start = isClear ? NewYorkReading() : user.remainTimeEvent.eventStartTime;
            user.remainTimeEvent = {eventInfo.group, eventInfo.step, eventInfo.cumulativeTime, start};
        },
        std::move(onComplete));
}

void Store::SetTutorialSequence(const std::string& tutorialList, OnComplete onComplete) {
    WriteUser([&](fb_UserInfo& user) { user.tutorialClearList = tutorialList; }, std::move(onComplete));
}

void Store::ResetRurivUtep(bool isReset, OnComplete onComplete) {
    // Without a reset nothing is written and the answer is true, so a caller can go on in the same
    // way in both cases.
    isReset ? _QueryUpdateUser("curVirorHelpStep", 0, std::move(onComplete)) : Complete(onComplete, true);
}

void Store::UpdateCumulativeLogin(NetCallback cb) {
    _QueryUpdateCumulativeLogin([cb = std::move(cb)](int rewardKey, bool success) {
        const auto packet = std::make_shared<CumulativeLoginPacket>();
        packet->reward_key = rewardKey;
        Answering(packet, packet_error::DailyLoginFailed, cb)(success);
    });
}

// Answers with a reward key and a success flag. 0 with true means already received today, and 0
// with false means no calendar or a failed write. The reward itself is granted by the caller.
void Store::_QueryUpdateCumulativeLogin(std::function<void(int, bool)> onComplete) {
    using std::chrono::days;
    const CumulativeLoginInfo last = msPlayerInfo::Instance().CumulativeLogin;
    const UtcTime now = NewYorkReading();
    // Compares calendar days, not elapsed hours: 23:50 and 00:10 are twenty minutes apart and
    // still count as two days. A clock set back to an earlier day also gives nothing.
    if (last.receivedTime != 0 && floor<days>(now) <= floor<days>(UnpackDate(last.receivedTime)))
        return onComplete(0, true);
    const auto day = DayAfter(last.group, last.step);
    if (!day) return onComplete(0, false);
    WriteUser(
        [&](fb_UserInfo& user) {
            user.cumulativeLogin = {day->group, day->step, now};
        },
        [onComplete, reward = day->rewardKey](bool stored) { onComplete(stored ? reward : 0, stored); });
}

}  // namespace mivo
