// The small records that the player state is made of.
#pragma once

#include "data/player/packed_date.h"

namespace mivo {

/// An owned item: an ItemInfo row's key, and the amount.
struct ItemInfo {
    int key = 0;
    int value = 0;

    bool operator==(const ItemInfo&) const = default;
};

struct SkinInfo {
    int key = 0;
};

struct AchievementInfo {
    int key = 0;
};

/// A level-up box that has been opened.
struct LevelUpRewardnfo {
    int key = 0;
};

struct StarRewardInfo {
    int receiveRewardCount = 0;
    int value = 0;
};

/// The time in which games cost no stamina; there is none while endTime is 0.
struct StaminaUnlimitedInfo {
    PackedDate startTime = 0;
    PackedDate endTime = 0;
};

struct CumulativeLoginInfo {
    int group = 0;
    int step = 0;
    PackedDate receivedTime = 0;
};

struct RemainTimeEventInfo {
    int group = 0;
    int step = 0;
    int cumulativeTime = 0;  ///< The seconds charged into the step.
};

/// The uses of one item in the current game.
struct InGameItemUsePacket {
    int item_key = 0;
    int use_value = 0;
};

}  // namespace mivo
