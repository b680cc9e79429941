/*
 * Turns the rows of the push table into reminders and hands them to the sender component. Rules
 * about the last connection fire at a set hour some days ahead, while the stamina rule fires when
 * the missing hearts have refilled. Both end in RegistNotifyData, which settles the time, draws a
 * wording by weight and schedules it under the rule's key.
 */
#include "online/platform/notification_manager.h"

#include "base/random.h"
#include "base/strings.h"
#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/tables/weighted_draw.h"

namespace mivo {

using namespace std::chrono;

MIVO_COMPONENT(NotificationManager);

void NotificationManager::OnCreate() {
    SingletonMono::OnCreate();
    if (IsDoomed()) return;
    // The sender must exist before any rule is registered, since RegistNotifyData uses it without
    // a test.
    notification_Android = &Object().AddComponent<Notification_Android>();
    notification_Android->Init();
    notification_Android->UnRegistNotificationAll();
}

void NotificationManager::RegistNotifications() {
    for (const auto* rule : DataManager::Instance().GetDataInfoList<msDataInfoPushInfo>()) {
        // A connection rule works out its own time, so its 0 is not used. The stamina notice looks
        // up its own rule instead of taking this row.
        rule->ConditionType == E_Condition_Type::Lastconnection ? RegistNotifyData(rule->Key, 0)
                                                                : RegistStaminaNotice();
    }
}

void NotificationManager::RegistStaminaNotice() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const int missing = Tuning().StaminaMax - player.Stamina;
    const msDataInfoPushInfo* rule = GetNotificationData(E_Condition_Type::Stamina, 0);
    // With no refill running, as before the login, there is no moment to tell of.
    if (!rule || missing <= 0 || player.StaminaUnlimitedInfo.endTime != 0 || player.StartRefillStaminaTime == 0) return;
    // With 2 hearts missing, 1800 seconds each and a refill begun at 12:00, the hearts are full at
    // 13:00.
    const UtcTime full = UnpackDate(player.StartRefillStaminaTime) + missing * seconds(Tuning().StaminaRefillTime);
    // Passed on as a span, because the refill is measured by the root's clock and the reminder is
    // set by the device's. The two may differ.
    RegistNotifyData(rule->Key, duration<double>(full - GlobalObject::p_Instance().p_UtcNow()).count());
}

void NotificationManager::RegistNotifyData(int pushInfoKey, double addSeconds) {
    const DataManager& data = DataManager::Instance();
    const auto* rule = data.GetDataInfo<msDataInfoPushInfo>(pushInfoKey);
    if (!rule) return;
    const auto fireTime = rule->ConditionType == E_Condition_Type::Stamina
                              ? Clock::UtcNow() + round<milliseconds>(duration<double>(addSeconds))
                              : _CalculateLocalTime(*rule);
    const auto* wording = PickWeighted(RowsOf(data.Dic_PushStringByGroup, rule->PushDetailGroup),
                                       &msDataInfoPushStringGroupInfo::Rate, CosmeticRandom().Range(0, WeightScale));
    if (!fireTime || !wording) return;
    notification_Android->RegistNotificationData(
        {wording->Title, wording->Content, *fireTime, rule->Reschedule, rule->Key});
}

const msDataInfoPushInfo* NotificationManager::GetNotificationData(E_Condition_Type notifyType, int conditionValue) {
    for (const auto* rule : DataManager::Instance().GetDataInfoList<msDataInfoPushInfo>()) {
        // Text that is no number matches no value, not even 0.
        if (rule->ConditionType == notifyType && ParseNumber<int>(Trim(rule->ConditionValue)) == conditionValue)
            return rule;
    }
    return nullptr;
}

// The days are the game's, which are New York's; the hour is by the player's own clock, so that nobody is woken.
std::optional<UtcTime> NotificationManager::_CalculateLocalTime(const msDataInfoPushInfo& rule) {
    const auto clock = Split(rule.FireTime, ',');
    // A fire time of "20,30" and a value of 3, on 10 March in New York, give 20:30 local time on
    // 13 March.
    if (clock.size() < 2) return std::nullopt;
    const auto away = ParseNumber<int>(Trim(rule.ConditionValue));
    const auto hour = ParseNumber<int>(Trim(clock[0]));
    const auto minute = ParseNumber<int>(Trim(clock[1]));
    const GlobalObject& root = GlobalObject::p_Instance();
    // A root clock before the epoch gives no usable day, so nothing is scheduled.
    if (!away || !hour || !minute || root.p_UtcNow() < UtcTime()) return std::nullopt;
    return FromLocalTime(StartOfDay(root.p_NewYorkNow()) + days(*away) + hours(*hour) + minutes(*minute));
}

}  // namespace mivo
