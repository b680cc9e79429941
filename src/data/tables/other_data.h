// The tuning constants: every number of play and economy that is not a row of a keyed table.
#pragma once

#include <map>
#include <span>
#include <variant>
#include <vector>

#include "data/tables/record.h"

namespace mivo {

MIVO_ENUM(E_Other_Data_List_Type, InGame_UseItem, InGame_ShowTutorialStage, InGame_Combo, Cumulative_Login_Event,
          Viror_Help, Remain_Time_Event, Count);

/// The row of one constant, which its Name names.
class msDataInfoOtherData : public TableRecord<E_DATAINFO_TYPE::OtherDataInfo> {
public:
    void Declare(Columns& columns) override;

    int Int_data1 = 0;
    std::string String_data1;
    float Float_data1 = 0;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// The row of one list entry.
class msDataInfoOtherDataList : public TableRecord<E_DATAINFO_TYPE::OtherDataListInfo> {
public:
    void Declare(Columns& columns) override;

    E_Other_Data_List_Type OtherListType = E_Other_Data_List_Type::Count;
    std::string Param1, Param2, Param3, Param4, Param5;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// An item button of the stage.
struct Other_InGameUseItemInfo {
    E_InGameItem_Type type = E_InGameItem_Type::Count;
    int item_key = 0;
    int item_open_stage = 0;  ///< Locked while the stage to play is below it.
    int ingame_shop_key = 0;
    int ingame_ad_shop_key = 0;
};

/// What a step of the clear streak grants at the start of a game.
struct Other_VirorHelpInfo {
    int step = 0;
    int ability_key = 0;
};

class msOtherData {
public:
    struct Constant {
        std::string_view name;
        std::variant<int msOtherData::*, float msOtherData::*, std::string msOtherData::*> field;
    };
    static std::span<const Constant> Constants();

    /// An unknown name changes nothing.
    void SetData(const msDataInfoOtherData& row);
    /// An entry whose parameters cannot be read is dropped.
    void SetData(const msDataInfoOtherDataList& row);

    bool DoAfterLoad() { return _DoAfterLoadOtherDataList(); }
    bool _DoAfterLoadOtherDataList() { return true; }
    bool CheckData() const { return _CheckDataOtherDataList(); }
    bool _CheckDataOtherDataList() const { return true; }
    bool PrintError(std::string_view /*error*/, bool /*print*/) const { return false; }

    float InGameHurryUpStartTime = 0;
    int InGameFreeHammerAbilityKey = 0;  ///< Applied when no shuffle gives a pair.
    int InGameMaxStageKey = 0;
    int BlockSkinGroupKey = 0;
    int CharacterSkinGroupKey = 0;
    float InGameComboHoldingTime = 0;
    int InGameAbleTimeExtensionCount = 0;
    float InGameTimeExtesionShowTime = 0;
    int StaminaMax = 0;
    int StaminaRefillTime = 0;  ///< Seconds a point.
    std::string NightAlarmOffStartTime;
    std::string NightAlarmOffEndTime;
    int VirorHelpOpenStageKey = 0;
    int VirorHelpMax = 0;
    int CumulativeLoginEventFirstGroup = 1;
    int LevelClearRewardKey = 0;
    int RemainTimeEventFirstGroup = 0;
    int RemainTimeEventOpenStageKey = 0;
    int CumulativeLoginEventOpenStageKey = 0;
    int InGameRuleGuideStageKey = 0;  ///< Stages up to it are guide stages.

    std::vector<Other_InGameUseItemInfo> List_InGameUseItem;
    std::vector<int> List_ShowTutorialStage;        ///< Stages that are never shuffled.
    std::map<int, int> Dic_Cumulative_Login_Event;  ///< Calendar, and the one that follows it.
    std::vector<Other_VirorHelpInfo> List_VirorHelpInfo;
    std::map<int, int> Dic_RemainTimeEvent_NextGroup;
    std::map<int, int> Dic_InGameCombo;  ///< Combo count, and the ability that it applies.
};

}  // namespace mivo
