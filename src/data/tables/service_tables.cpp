/*
 * Ties the columns of the service sheets to record fields and passes finished rows to DataManager.
 * msDataInfoBase::Load runs Declare first and Accept after it, and only if every declared column
 * was read. The Accepts here add no checks and answer true, so a row fails by its cells alone.
 * Column names are the sheet's and may differ from the field's, so renaming a field must leave the
 * string as it is.
 */
#include "data/tables/service_tables.h"

#include "data/data_manager.h"

namespace mivo {

void msDataInfoBannedWordsInfo::Declare(Columns& columns) {
    columns.Add("BannedWords", BannedWords);
}

bool msDataInfoBannedWordsInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddBannedWordsInfo(*this);
    return true;
}

void msDataInfoRemainTimeEventInfo::Declare(Columns& columns) {
    columns.Add("Group", Group);
    columns.Add("Step", Step);
    columns.Add("AchievementConditions", AchievementConditions);
    columns.Add("Timeout", Timeout);
    // The cell holds the name of an enum member; an unknown name fails the row.
    columns.Add("E_EventReward_Type", EventRewardType);
    columns.Add("RewardKey", RewardKey);
}

bool msDataInfoRemainTimeEventInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddRemainTimeEventInfo(*this);
    return true;
}

void msDataInfoPushInfo::Declare(Columns& columns) {
    // PushInfo_StringGroup has a column of the same name: equal numbers tie a reminder to its
    // wordings.
    columns.Add("PushDetailTextGroup", PushDetailGroup);
    // Kept as text, so a malformed time does not fail the row at this point.
    columns.Add("FireTime", FireTime);
    columns.Add("Reschedule", Reschedule);
    columns.Add("E_Condition_Type", ConditionType);
    columns.Add("ConditionValue", ConditionValue);
    columns.Add("Channel_Id", ChannelId);
}

bool msDataInfoPushInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddPushInfo(*this);
    return true;
}

void msDataInfoPushStringGroupInfo::Declare(Columns& columns) {
    columns.Add("PushDetailTextGroup", PushDetailTextGroup);
    columns.AddTextKey("Title", Title);
    columns.AddTextKey("Content", Content);
    columns.Add("Rate", Rate);
}

bool msDataInfoPushStringGroupInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddPushStringGroupInfo(*this);
    return true;
}

bool msDataInfoPushStringGroupInfo::Load_Trans(const msDataSheet*, bool load_text) {
    return TranslateName(load_text);
}

void msDataInfoAdmobInfo::Declare(Columns& columns) {
    columns.Add("E_Ad_Type", Ad_Type);
    // Both platforms' ids are read whichever platform runs, so both cells must be readable.
    columns.Add("Ad_Unit_ID_iOS", Ad_Unit_ID_iOS);
    columns.Add("Ad_Unit_ID_AOS", Ad_Unit_ID_AOS);
    columns.Add("Ad_Limit_Count", Ad_Limit_Count);
}

bool msDataInfoAdmobInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddAdmobInfo(*this);
    return true;
}

// With no Accept of its own, the record uses the base's, which answers true and adds the row to no
// index.
void msDataInfoPurchaseInfo::Declare(Columns& columns) {
    columns.Add("Aos_Billing_Code", Aos_Billing_Code);
    columns.Add("Ios_Billing_Code", Ios_Billing_Code);
}

void msDataInfoCumulativeLoginInfo::Declare(Columns& columns) {
    columns.Add("Group", Group);
    columns.Add("Step", Step);
    columns.Add("RewardKey", RewardKey);
}

// Rows that the service filter skips never get this far, so DataManager is not given their steps.
bool msDataInfoCumulativeLoginInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddCumulativeLoginInfo(*this);
    return true;
}

void msDataInfoComboRewardInfo::Declare(Columns& columns) {
    columns.Add("Combo", Combo);
    columns.Add("RewardKey", RewardKey);
}

bool msDataInfoComboRewardInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddComboRewardInfo(*this);
    return true;
}

}  // namespace mivo
