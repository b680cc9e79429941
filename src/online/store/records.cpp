/*
 * Turns the player's documents into structs and back, and stored times into packed dates and text.
 * Each Keys overload lists a record's members once and hands them to a visitor. The constructors
 * pass a Reader, which fills the members from a map, and toDictionary passes a Writer, which fills
 * a dictionary from them. Nested records go through Keys again. A member that is missing from its
 * Keys list is neither read nor written.
 */
#include "online/store/records.h"

#include <fmt/format.h>

#include "base/calendar.h"

namespace mivo {
namespace {

using protocol::FieldMap;

// Searched in both directions by the two functions below. Guest has no row, as it is what both
// fall back to.
constexpr std::pair<E_AuthType, E_LOGIN_TYPE> Providers[] = {{E_AuthType::Google, E_LOGIN_TYPE::GooglePlayGames},
                                                             {E_AuthType::Apple, E_LOGIN_TYPE::Apple},
                                                             {E_AuthType::FaceBook, E_LOGIN_TYPE::Facebook}};

// Each record's keys, stated once for reading and for writing. A key is the name of its member.
#define KEY(member) visit(#member, record.member)

// Takes the record by plain reference because the same list serves the Reader, which assigns to
// the members.
void Keys(fb_CumulativeLogin& record, auto visit) {
    KEY(group), KEY(step), KEY(receiveTime);
}

void Keys(fb_RemainTimeEvent& record, auto visit) {
    KEY(group), KEY(step), KEY(cumulativeTime), KEY(eventStartTime);
}

// The order here is the order of the keys in the dictionary. Renaming a member renames its stored
// key too, and values stored under the old name would then read as missing.
void Keys(fb_UserInfo& record, auto visit) {
    KEY(uid), KEY(userId), KEY(logintype), KEY(selectSkinKey), KEY(lastClearStageKey);
    KEY(device_model), KEY(os_version);
    KEY(stamina_refillTime), KEY(unltd_stamina_startTime), KEY(unltd_stamina_endTime);
    KEY(deviceUniqueIdentifier), KEY(tutorialClearList), KEY(curVirorHelpStep), KEY(country);
    KEY(fbToken), KEY(googleToken), KEY(appleId), KEY(userNickName), KEY(profilePhotoKey);
    KEY(linkTime), KEY(email), KEY(lastLoginTime), KEY(resetData);
    KEY(cumulativeLogin), KEY(remainTimeEvent), KEY(remainTime);
}

void Keys(fb_ItemInfo& record, auto visit) {
    KEY(value), KEY(lastAddTime), KEY(lastUseTime);
}

void Keys(fb_RewardInfo& record, auto visit) {
    KEY(receiveTime);
}

void Keys(fb_RankingInfo& record, auto visit) {
    KEY(uid), KEY(lastClearStageKey), KEY(userNickName), KEY(clearDate), KEY(profilePhoto);
}

#undef KEY

// The member's type picks the overload. A type without one of its own falls to the last, which
// needs a Keys overload for it.
struct Reader {
    const FieldMap& map;

    void operator()(const char* key, std::string& text) const { text = protocol::TextField(map, key); }
    void operator()(const char* key, int& number) const { number = protocol::IntField(map, key); }
    void operator()(const char* key, bool& flag) const { flag = protocol::BoolField(map, key); }
    void operator()(const char* key, StoredTime& time) const {
        const auto stored = protocol::AsTime(protocol::ValueField(map, key));
        // Rounds down to the precision of UtcTime. A value that is not a time leaves the member
        // alone, which in a new record means no time.
        if (stored) time = std::chrono::floor<UtcTime::duration>(*stored);
    }
    void operator()(const char* key, auto& nested) const { Keys(nested, Reader{protocol::ValueField(map, key)}); }
};

struct Writer {
    Dictionary& map;

    void operator()(const char* key, std::string& text) const { map[key] = text; }
    void operator()(const char* key, int& number) const { map[key] = number; }
    void operator()(const char* key, bool& flag) const { map[key] = flag; }
    void operator()(const char* key, StoredTime& time) const { map[key] = protocol::TimeValue(time); }
    // Indexing makes the entry, and the inner Writer turns it into an object: cumulativeLogin gets
    // group, step and receiveTime inside it.
    void operator()(const char* key, auto& nested) const { Keys(nested, Writer{map[key]}); }
};

// Takes a copy, since Keys needs a record it may change and toDictionary is const.
Dictionary Write(auto record) {
    Dictionary map;
    Keys(record, Writer{map});
    return map;
}

}  // namespace

E_AuthType ToAuthType(E_LOGIN_TYPE type) {
    for (const auto& [auth, login] : Providers) {
        if (login == type) return auth;
    }
    return E_AuthType::Guest;
}

E_LOGIN_TYPE ToLoginType(std::string_view logintype) {
    for (const auto& [auth, login] : Providers) {
        // The match is exact: "Apple" is found, "apple" ends as a guest.
        if (EnumName(auth) == logintype) return login;
    }
    return E_LOGIN_TYPE::GUEST;
}

// 0 stands for no time here and in the function below, so a missing time survives the way there
// and back.
PackedDate _ConvertDateTimeToBinaryToTimeStamp(StoredTime time) {
    return time ? PackDate(*time) : 0;
}

StoredTime _ConvertBinaryToTimeStamp(PackedDate date) {
    return date == 0 ? StoredTime() : UnpackDate(date);
}

// Two digits for each part keep the texts equally long for years of four digits, and only then
// does text order match time order.
std::string _GetTimeStampToString(UtcTime time) {
    const DateFields at = FieldsOf(UtcWallTime(time));
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

fb_UserInfo::fb_UserInfo(const FieldMap& map) {
    Keys(*this, Reader{map});
}
fb_ItemInfo::fb_ItemInfo(const FieldMap& map) {
    Keys(*this, Reader{map});
}
fb_RewardInfo::fb_RewardInfo(const FieldMap& map) {
    Keys(*this, Reader{map});
}
fb_RankingInfo::fb_RankingInfo(const FieldMap& map) {
    Keys(*this, Reader{map});
}

Dictionary fb_UserInfo::toDictionary() const {
    return Write(*this);
}
Dictionary fb_ItemInfo::toDictionary() const {
    return Write(*this);
}
Dictionary fb_RewardInfo::toDictionary() const {
    return Write(*this);
}
Dictionary fb_RankingInfo::toDictionary() const {
    return Write(*this);
}

}  // namespace mivo
