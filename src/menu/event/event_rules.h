// The rules of the time-limited event: a chain of steps, each with a goal, a deadline and a reward.
#pragma once

#include "base/calendar.h"
#include "data/data_manager.h"
#include "data/player/player_records.h"

namespace mivo {

bool IsEventOpen();
/// The beginning of a group, with no points.
RemainTimeEventInfo FirstStepOf(int group);
/// With no points. The last step of a group leads to the group's successor, or repeats if there is none.
RemainTimeEventInfo StepAfter(const RemainTimeEventInfo& progress);
/// Null when the data has no such step.
const msDataInfoRemainTimeEventInfo* RowOf(const RemainTimeEventInfo& progress);
/// The player's record, which is first put at the beginning if it has no group yet.
const RemainTimeEventInfo& EventProgress();
/// The deadline of the player's current step, as it stood when it was read. A countdown asks it again at each tick,
/// so that the time that the device spent asleep, which the frames do not count, is counted too.
struct StepDeadline {
    /// A reading of the New York clock, as the step's start is.
    UtcTime start;
    std::chrono::minutes timeout{0};

    /// 0 or less once it has passed.
    std::int64_t SecondsLeft() const;
};

StepDeadline DeadlineOf(const msDataInfoRemainTimeEventInfo& step);
/// Of the player's current step; 0 or less once its deadline has passed.
std::int64_t SecondsLeft(const msDataInfoRemainTimeEventInfo& step);

/// The step's reward. It is drawn once and then kept, so that what is shown is what is granted.
RewardRows RewardOf(const msDataInfoRemainTimeEventInfo& step);
/// The same, for paying it: the step's next reward is a new draw.
RewardRows TakeRewardOf(const msDataInfoRemainTimeEventInfo& step);

}  // namespace mivo
