// The tables of what goes on around play: events, reminders, ads, store products and the like.
#pragma once

#include "data/tables/record.h"

namespace mivo {

class msDataInfoBannedWordsInfo : public TableRecord<E_DATAINFO_TYPE::BannedWordsInfo> {
public:
    void Declare(Columns& columns) override;

    std::string BannedWords;  ///< In lower case; refused anywhere within a nickname.

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A step of the time-limited event.
class msDataInfoRemainTimeEventInfo : public TableRecord<E_DATAINFO_TYPE::RemainTimeEventInfo> {
public:
    void Declare(Columns& columns) override;

    int Group = 0;
    int Step = 0;
    int AchievementConditions = 0;  ///< The spare seconds to collect.
    int Timeout = 0;                ///< Minutes.
    int RewardKey = 0;
    E_EventReward_Type EventRewardType = E_EventReward_Type::Normal;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A reminder. Its Key is also the notification's id.
class msDataInfoPushInfo : public TableRecord<E_DATAINFO_TYPE::PushInfo> {
public:
    void Declare(Columns& columns) override;

    int PushDetailGroup = 0;
    std::string FireTime;  ///< "21,30" is half past nine in the evening.
    bool Reschedule = false;
    E_Condition_Type ConditionType = E_Condition_Type::Count;
    std::string ConditionValue;  ///< Days away.
    std::string ChannelId;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// One wording of a reminder.
class msDataInfoPushStringGroupInfo : public TableRecord<E_DATAINFO_TYPE::PushInfo_StringGroup> {
public:
    void Declare(Columns& columns) override;
    bool Load_Trans(const msDataSheet* sheet, bool load_text) override;

    int PushDetailTextGroup = 0;
    std::string Title;  ///< Stays a text key, as does Content.
    std::string Content;
    int Rate = 10000;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A place where a rewarded ad is offered.
class msDataInfoAdmobInfo : public TableRecord<E_DATAINFO_TYPE::AdInfo> {
public:
    void Declare(Columns& columns) override;

    E_Ad_Type Ad_Type = E_Ad_Type::Count;
    std::string Ad_Unit_ID_iOS;
    std::string Ad_Unit_ID_AOS;
    int Ad_Limit_Count = 0;  ///< A day.

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A product's ids in the stores.
class msDataInfoPurchaseInfo : public TableRecord<E_DATAINFO_TYPE::PurchaseInfo> {
public:
    void Declare(Columns& columns) override;

    std::string Aos_Billing_Code;
    std::string Ios_Billing_Code;
};

/// A day of the login calendar.
class msDataInfoCumulativeLoginInfo : public TableRecord<E_DATAINFO_TYPE::CumulativeLoginInfo> {
public:
    void Declare(Columns& columns) override;

    int Group = 0;
    int Step = 0;
    int RewardKey = 0;

private:
    bool Accept(const msDataSheet& sheet) override;
};

class msDataInfoComboRewardInfo : public TableRecord<E_DATAINFO_TYPE::ComboRewardInfo> {
public:
    void Declare(Columns& columns) override;

    int Combo = 0;
    int RewardKey = 0;

private:
    bool Accept(const msDataSheet& sheet) override;
};

}  // namespace mivo
