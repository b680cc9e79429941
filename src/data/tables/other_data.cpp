/*
 * Sorts the rows of two sheets into the fields of the one msOtherData that DataManager holds. A
 * row arrives through Accept once its declared columns are read: a constant goes by its Name to
 * the member listed in Constants, a list row goes by its type to a vector or a map. Both Accepts
 * answer true whatever SetData made of the row, so an unknown name or a dropped entry does not
 * fail it.
 */
#include "data/tables/other_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/sheet/cell_text.h"

namespace mivo {

namespace {

// The overloads let SetData pick the column by the member's type: an int member takes Int_data1
// and ignores the other two.
void Assign(int& field, const msDataInfoOtherData& row) {
    field = row.Int_data1;
}

void Assign(float& field, const msDataInfoOtherData& row) {
    field = row.Float_data1;
}

void Assign(std::string& field, const msDataInfoOtherData& row) {
    field = row.String_data1;
}

std::optional<Other_InGameUseItemInfo> ParseItemSlot(const msDataInfoOtherDataList& row) {
    const auto type = ParseEnum<E_InGameItem_Type>(row.Param1);
    const auto item = ParseCellInt(row.Param2);
    const auto openStage = ParseCellInt(row.Param3);
    const auto offer = ParseCellInt(row.Param4);
    const auto adOffer = ParseCellInt(row.Param5);
    if (!type || !item || !openStage || !offer || !adOffer) return std::nullopt;
    // Follows the member order of Other_InGameUseItemInfo. Four of the values are ints, so a
    // swapped pair would still compile.
    return Other_InGameUseItemInfo{*type, *item, *openStage, *offer, *adOffer};
}

}  // namespace

void msDataInfoOtherData::Declare(Columns& columns) {
    columns.Add("Name", Name);
    columns.Add("Int1", Int_data1);
    columns.Add("Float1", Float_data1);
    columns.Add("String1", String_data1);
}

bool msDataInfoOtherData::Accept(const msDataSheet&) {
    DataManager::Instance().Other_data.SetData(*this);
    return true;
}

// The parameters stay text at this point, since Param1 is an item type's name in some rows and a
// number in others.
void msDataInfoOtherDataList::Declare(Columns& columns) {
    columns.Add("Type", OtherListType);
    columns.Add("Param1", Param1);
    columns.Add("Param2", Param2);
    columns.Add("Param3", Param3);
    columns.Add("Param4", Param4);
    columns.Add("Param5", Param5);
}

bool msDataInfoOtherDataList::Accept(const msDataSheet&) {
    DataManager::Instance().Other_data.SetData(*this);
    return true;
}

std::span<const msOtherData::Constant> msOtherData::Constants() {
// Makes the sheet's name and the member pointer from one identifier, so renaming a member also
// changes the Name that its row must have.
#define MIVO_CONSTANT(name)       \
    Constant {                    \
#name, &msOtherData::name \
    }
    static constexpr std::array constants = {
        MIVO_CONSTANT(InGameHurryUpStartTime),
        MIVO_CONSTANT(InGameFreeHammerAbilityKey),
        MIVO_CONSTANT(InGameMaxStageKey),
        MIVO_CONSTANT(BlockSkinGroupKey),
        MIVO_CONSTANT(CharacterSkinGroupKey),
        MIVO_CONSTANT(InGameComboHoldingTime),
        MIVO_CONSTANT(InGameAbleTimeExtensionCount),
        MIVO_CONSTANT(InGameTimeExtesionShowTime),
        MIVO_CONSTANT(StaminaMax),
        MIVO_CONSTANT(StaminaRefillTime),
        MIVO_CONSTANT(NightAlarmOffStartTime),
        MIVO_CONSTANT(NightAlarmOffEndTime),
        MIVO_CONSTANT(VirorHelpOpenStageKey),
        MIVO_CONSTANT(VirorHelpMax),
        MIVO_CONSTANT(CumulativeLoginEventFirstGroup),
        MIVO_CONSTANT(LevelClearRewardKey),
        MIVO_CONSTANT(RemainTimeEventFirstGroup),
        MIVO_CONSTANT(RemainTimeEventOpenStageKey),
        MIVO_CONSTANT(CumulativeLoginEventOpenStageKey),
        MIVO_CONSTANT(InGameRuleGuideStageKey),
    };
#undef MIVO_CONSTANT
    return constants;
}

void msOtherData::SetData(const msDataInfoOtherData& row) {
    const auto constant = std::ranges::find(Constants(), row.Name, &Constant::name);
    // The visitor is compiled for every type in the variant, so a new type there needs its own
    // Assign. A repeated name overwrites the earlier value.
    if (constant != Constants().end()) std::visit([&](auto field) { Assign(this->*field, row); }, constant->field);
}

void msOtherData::SetData(const msDataInfoOtherDataList& row) {
    using enum E_Other_Data_List_Type;
    const std::optional<int> first = ParseCellInt(row.Param1);
    const std::optional<int> second = ParseCellInt(row.Param2);
    // Comes before the check for two numbers, because its Param1 is a name. The tutorial stage
    // does too, as it needs Param1 alone.
    if (row.OtherListType == InGame_UseItem) {
        if (const auto slot = ParseItemSlot(row)) List_InGameUseItem.push_back(*slot);
    }
    if (row.OtherListType == InGame_ShowTutorialStage && first) List_ShowTutorialStage.push_back(*first);
    if (!first || !second) return;
    switch (row.OtherListType) {
        // emplace keeps the first row of a key: after 5 with 301, a row of 5 with 302 changes
        // nothing. The vectors keep repeats.
        case InGame_Combo: Dic_InGameCombo.emplace(*first, *second); break;
        case Cumulative_Login_Event: Dic_Cumulative_Login_Event.emplace(*first, *second); break;
        case Viror_Help: List_VirorHelpInfo.push_back({*first, *second}); break;
        case Remain_Time_Event: Dic_RemainTimeEvent_NextGroup.emplace(*first, *second); break;
        default: break;
    }
}

}  // namespace mivo
