// The player's documents as values. A key that a document lacks reads as empty, 0, false or no time.
#pragma once

#include <nlohmann/json.hpp>

#include "data/game_enums.h"
#include "data/player/packed_date.h"
#include "protocol/document.h"

namespace mivo {

/// How "logintype" spells the provider.
MIVO_ENUM(E_AuthType, Guest, Google, Apple, FaceBook);

E_AuthType ToAuthType(E_LOGIN_TYPE type);
/// Any text but a provider's exact name is a guest's.
E_LOGIN_TYPE ToLoginType(std::string_view logintype);

using StoredTime = std::optional<UtcTime>;
/// A document's keys in the order in which they are declared.
using Dictionary = nlohmann::ordered_json;

PackedDate _ConvertDateTimeToBinaryToTimeStamp(StoredTime time);
StoredTime _ConvertBinaryToTimeStamp(PackedDate date);
/// "20210304050607", which sorts as the times do.
std::string _GetTimeStampToString(UtcTime time);

struct fb_CumulativeLogin {
    int group = 0;
    int step = 0;
    /// What New York's clocks showed, stored as if it were UTC.
    StoredTime receiveTime;
};

struct fb_RemainTimeEvent {
    int group = 0;
    int step = 0;
    int cumulativeTime = 0;
    /// As receiveTime above.
    StoredTime eventStartTime;
};

/// users/{account}
struct fb_UserInfo {
    fb_UserInfo() = default;
    explicit fb_UserInfo(const protocol::FieldMap& map);
    Dictionary toDictionary() const;

    std::string uid;
    std::string userId;
    std::string logintype;
    int selectSkinKey = 0;
    std::string device_model;
    std::string os_version;
    int lastClearStageKey = 0;
    StoredTime stamina_refillTime;
    StoredTime unltd_stamina_startTime;
    StoredTime unltd_stamina_endTime;
    std::string deviceUniqueIdentifier;
    std::string tutorialClearList;
    int curVirorHelpStep = 0;
    std::string country;
    /// These three only mark a link. They never hold a credential.
    std::string fbToken;
    std::string googleToken;
    std::string appleId;
    std::string userNickName;
    std::string profilePhotoKey;
    StoredTime linkTime;
    std::string email;
    StoredTime lastLoginTime;
    /// False marks a document of the old layout, which the next login resets.
    bool resetData = false;
    fb_CumulativeLogin cumulativeLogin;
    fb_RemainTimeEvent remainTimeEvent;
    int remainTime = 0;
};

/// users/{account}/items/{item key}
struct fb_ItemInfo {
    fb_ItemInfo() = default;
    explicit fb_ItemInfo(const protocol::FieldMap& map);
    Dictionary toDictionary() const;

    int value = 0;
    StoredTime lastAddTime;
    StoredTime lastUseTime;
};

/// users/{account}/newLevelupRewards/{reward key}, and users/{account}/purchases/{receipt}
struct fb_RewardInfo {
    explicit fb_RewardInfo(UtcTime received) : receiveTime(received) {}
    explicit fb_RewardInfo(const protocol::FieldMap& map);
    Dictionary toDictionary() const;

    StoredTime receiveTime;
};

/// ranking/{uid}
struct fb_RankingInfo {
    fb_RankingInfo() = default;
    explicit fb_RankingInfo(const protocol::FieldMap& map);
    Dictionary toDictionary() const;

    std::string uid;
    int lastClearStageKey = 0;
    std::string userNickName;
    std::string clearDate;
    std::string profilePhoto;
};

}  // namespace mivo
