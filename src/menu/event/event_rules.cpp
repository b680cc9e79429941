/*
 * Answers where the player stands in the event, what comes next, how long is left and what a step
 * pays. Positions are checked against the data tables, while the progress and the start time live
 * in the player's record. Reward draws are kept by step key from the first look until they are
 * taken for payment, so the icon, the popups and the grant agree.
 */
#include "menu/event/event_rules.h"

#include "core/root/global_object.h"
#include "data/player/player_info.h"

namespace mivo {
namespace {

// The draws that have been shown but not yet paid.
struct DrawnRewards {
    std::map<int, RewardRows> byStepKey;
};

}  // namespace

bool IsEventOpen() {
    return msPlayerInfo::Instance().Last_ClearStageKey >= Tuning().RemainTimeEventOpenStageKey;
}

RemainTimeEventInfo FirstStepOf(int group) {
    const msDataInfoRemainTimeEventInfo* first = RowOf({group, 1});
    return {group, first ? first->Step : 1};
}

RemainTimeEventInfo StepAfter(const RemainTimeEventInfo& progress) {
    // From step 5 of group 2, this gives step 6 if it has a row, else step 1 of the successor
    // group if that has one, else step 5 again.
    if (RowOf({progress.group, progress.step + 1})) return {progress.group, progress.step + 1};
    const auto& successors = Tuning().Dic_RemainTimeEvent_NextGroup;
    const auto successor = successors.find(progress.group);
    if (successor != successors.end() && RowOf({successor->second, 1})) return {successor->second, 1};
    return {progress.group, progress.step};
}

const msDataInfoRemainTimeEventInfo* RowOf(const RemainTimeEventInfo& progress) {
    return DataManager::Instance().GetRemainTimeEventInfo(progress.group, progress.step);
}

const RemainTimeEventInfo& EventProgress() {
    RemainTimeEventInfo& progress = msPlayerInfo::Instance().RemainTimeEventInfo;
    // Group 0 marks a record that has not begun. The result refers to the live record, so a caller
    // that needs a fixed value has to copy it, as the charge does.
    if (progress.group == 0) progress = FirstStepOf(Tuning().RemainTimeEventFirstGroup);
    return progress;
}

StepDeadline DeadlineOf(const msDataInfoRemainTimeEventInfo& step) {
    // The start is a reading of the New York clock, packed as if it were UTC.
    return {UnpackDate(msPlayerInfo::Instance().StartRemainTimeEventTime), std::chrono::minutes(step.Timeout)};
}

std::int64_t StepDeadline::SecondsLeft() const {
    using namespace std::chrono;
    const UtcTime now = FromUtcWallTime(GlobalObject::p_Instance().p_NewYorkNow());
    // Both times are New York readings, so their difference is the time passed: started at 12:00
    // with 30 minutes allowed, at 12:10 it gives -600 + 1800 = 1200.
    return (duration_cast<seconds>(start - now) + timeout).count();
}

std::int64_t SecondsLeft(const msDataInfoRemainTimeEventInfo& step) {
    return DeadlineOf(step).SecondsLeft();
}

RewardRows RewardOf(const msDataInfoRemainTimeEventInfo& step) {
    // Draws only when the key is new. An empty draw is kept as well and is not repeated.
    const auto [drawn, isNew] = PerRun<DrawnRewards>().byStepKey.try_emplace(step.Key);
    if (isNew) drawn->second = DataManager::Instance().GetReceiveRewardByRewardKey(step.RewardKey);
    return drawn->second;
}

RewardRows TakeRewardOf(const msDataInfoRemainTimeEventInfo& step) {
    // Copied before the entry is erased, as the rows would go with it.
    RewardRows rows = RewardOf(step);
    PerRun<DrawnRewards>().byStepKey.erase(step.Key);
    return rows;
}

}  // namespace mivo
