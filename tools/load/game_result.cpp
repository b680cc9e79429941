/*
 * Computes the documents that one numbered commit of an account writes. WritesOfCommit derives the
 * stage and the kind of commit from the number, and the helpers above it fill in the fields.
 * Nothing here reads a clock or keeps state between calls, so the same account and number give the
 * same writes.
 */
#include "load/game_result.h"

#include <fmt/format.h>

#include "protocol/layout.h"

namespace mivo::load {
namespace {

using namespace protocol;

Value TimeOf(std::int64_t stage) {
    // Counted from a fixed moment instead of the present, so that equal stages give equal times;
    // stage 5 is five seconds after stage 0.
    return TimeValue(Timestamp(std::chrono::seconds(1'800'000'000 + stage)));
}

/// Accounts are random hexadecimal digits, so crowds that share a database do not collide.
std::string UidOf(const std::string& account) {
    // Fifteen hexadecimal digits are 60 bits, which fit in a signed 64-bit number; a sixteenth
    // could make stoll throw. Leading zeros vanish, so 000000000000010 becomes "16".
    return std::to_string(std::stoll(account.substr(0, 15), nullptr, 16));
}

FieldMap User(const std::string& account, std::int64_t stage) {
    // Parsed once, at the first call, and copied for each user after that.
    static const FieldMap usual = FieldMap::parse(R"({
        "logintype": "Guest", "selectSkinKey": 1, "device_model": "Load tool", "os_version": "Linux 6.1",
        "stamina_refillTime": null, "unltd_stamina_startTime": null, "unltd_stamina_endTime": null,
        "deviceUniqueIdentifier": "0123456789abcdef0123456789abcdef", "tutorialClearList": "1,2,3,4,5,6,7,8",
        "curVirorHelpStep": 3, "country": "US", "fbToken": "", "googleToken": "", "appleId": "", "email": "",
        "userNickName": "Player", "profilePhotoKey": "profile_photo_01", "linkTime": null, "resetData": false,
        "lastLoginTime": {"$time": 1800000000000000}, "remainTime": 42,
        "cumulativeLogin": {"group": 1, "step": 2, "receiveTime": {"$time": 1800000000000000}},
        "remainTimeEvent": {"group": 1, "step": 2, "cumulativeTime": 300, "eventStartTime": {"$time": 1800000000000000}}
    })");
    FieldMap user = usual;
    user[UidKey] = UidOf(account);
    user[AccountKey] = account;
    user[RankStageKey] = stage;
    return user;
}

Write Item(const std::string& account, int key, std::int64_t stage) {
    return {.path = fmt::format("{}/items/{}", UserPath(account), key),
            .fields = {{"value", stage * key}, {"lastAddTime", TimeOf(stage)}, {"lastUseTime", TimeOf(0)}}};
}

Write RankingRow(const std::string& uid, std::int64_t stage) {
    return {.path = RankingPath(uid),
            .fields = {{UidKey, uid},
                       {RankStageKey, stage},
                       {RankDateKey, std::to_string(20270101000000 + stage)},
                       {"userNickName", "Player"},
                       {"profilePhoto", "profile_photo_01"}}};
}

}  // namespace

std::vector<Write> WritesOfCommit(const std::string& account, std::int64_t number) {
    // Numbers start at 1. Commits 1 to 3 belong to stage 1 and 4 to 6 to stage 2; number 6 has
    // remainder 2 below and so gives the ranking row.
    const std::int64_t stage = (number - 1) / CommitsInResult + 1;
    switch ((number - 1) % CommitsInResult) {
        case 0: return {{.path = UserPath(account), .fields = User(account, stage)}};
        case 1: return {Item(account, 1, stage), Item(account, 2, stage)};
        default: return {RankingRow(UidOf(account), stage)};
    }
}

}  // namespace mivo::load
