/*
 * Cross-checks the designer's tables once they are read. CheckSheets runs the lists at the top,
 * References and Sprites, against the raw rows, then the checks written for single tables. Number
 * references are settled here at once, while names of sprites, templates and texts are only handed
 * to the catalogues, which judge them later. The checks of offers and fixed items look at the
 * loaded DataManager instead, and use the sheets just for the place to report. Each failure is
 * reported and the later checks still run.
 */
#include <algorithm>
#include <set>

#include "base/strings.h"
#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/sheet/cell_text.h"
#include "pack/game_data/checks.h"

namespace mivo::pack {
namespace {

using enum E_DATAINFO_TYPE;

// With the default name, {ItemInfo} alone means the key column of that table.
struct Column {
    E_DATAINFO_TYPE table;
    std::string_view name = "key";
};

// Tells whether a 0 in the cell is looked up like other numbers or stands for no reference.
enum class Zero { NamesARow, MeansNone };

/// The cells of `from` name rows of `to`; with a condition, only in the rows that have that value in that column.
struct Reference {
    Column from;
    Column to;
    Zero zero = Zero::NamesARow;
    // The default asks for an empty value in a column with an empty name. CsvRow gives an empty
    // string for a column it lacks, so the condition then holds for every row.
    std::pair<std::string_view, std::string_view> condition = {};
};

// A constant is a row of OtherDataInfo picked by its Name, with the reference in Int1.
constexpr Reference Constant(std::string_view name, Column to) {
    return {{OtherDataInfo, "Int1"}, to, Zero::NamesARow, {"Name", name}};
}

// List entries share their parameter columns, and what a parameter refers to depends on the row's
// Type. So each pair of list and parameter needs its own reference.
constexpr Reference ListEntry(std::string_view list, std::string_view parameter, Column to) {
    return {{OtherDataListInfo, parameter}, to, Zero::NamesARow, {"Type", list}};
}

// RewardKey points into a different table for each reward type, so the type is the condition. A
// type without such a line is not checked.
constexpr Reference Given(std::string_view rewardType, Column to) {
    return {{RewardGroupInfo, "RewardKey"}, to, Zero::NamesARow, {"E_RewardType", rewardType}};
}

// These columns hold groups, not keys, so a reference is good as soon as one row belongs to the
// group.
constexpr Column Calendars{CumulativeLoginInfo, "Group"};
constexpr Column Events{RemainTimeEventInfo, "Group"};

// Nothing derives this list from the tables: a new column that refers to rows is checked only once
// it has a line here.
constexpr Reference References[] = {
    {{BlockInfo, "AbilityInfo_Key"}, {AbilityInfo}, Zero::MeansNone},
    {{BlockSkinInfo, "BlockInfoKey"}, {BlockInfo}},
    {{AbilityInfo, "AbilityDetailGroup"}, {AbilityDetailInfo, "AbilityDetailGroup"}, Zero::MeansNone},
    {{AbilityInfo, "Itemkey"}, {ItemInfo}, Zero::MeansNone},
    {{AbilityDetailInfo, "BlockInfoKey_01"}, {BlockInfo}, Zero::MeansNone},
    {{AbilityDetailInfo, "BlockInfoKey_02"}, {BlockInfo}, Zero::MeansNone},
    {{RewardInfo, "RewardGroup"}, {RewardGroupInfo, "RewardGroup"}},
    Given("Item", {ItemInfo}),
    Given("Skin", {SkinInfo}),
    Given("Ability", {AbilityInfo}),
    {{LevelUpRewardInfo, "RewardKey"}, {RewardInfo}},
    {{LevelUpRewardInfo, "AdRewardKey"}, {RewardInfo}},
    {{ShopInfo, "RewardKey"}, {RewardInfo}},
    {{ShopInfo, "PurchaseId"}, {PurchaseInfo}, Zero::NamesARow, {"E_Cash_Type", "Cash"}},
    {{ItemInfo, "AbilityInfo_Key"}, {AbilityInfo}, Zero::MeansNone},
    {{RemainTimeEventInfo, "RewardKey"}, {RewardInfo}},
    {{CumulativeLoginInfo, "RewardKey"}, {RewardInfo}},
    {{ComboRewardInfo, "RewardKey"}, {RewardInfo}},
    {{PushInfo, "PushDetailTextGroup"}, {PushInfo_StringGroup, "PushDetailTextGroup"}},
    Constant("InGameFreeHammerAbilityKey", {AbilityInfo}),
    Constant("InGameMaxStageKey", {MapInfo}),
    Constant("BlockSkinGroupKey", {BlockSkinInfo, "SkinGroup"}),
    Constant("LevelClearRewardKey", {RewardInfo}),
    Constant("CumulativeLoginEventFirstGroup", Calendars),
    Constant("RemainTimeEventFirstGroup", Events),
    ListEntry("InGame_UseItem", "Param2", {ItemInfo}),
    ListEntry("InGame_UseItem", "Param4", {ShopInfo}),
    ListEntry("InGame_UseItem", "Param5", {ShopInfo}),
    ListEntry("InGame_ShowTutorialStage", "Param1", {MapInfo}),
    ListEntry("InGame_Combo", "Param2", {AbilityInfo}),
    ListEntry("Viror_Help", "Param2", {AbilityInfo}),
    ListEntry("Cumulative_Login_Event", "Param1", Calendars),
    ListEntry("Cumulative_Login_Event", "Param2", Calendars),
    ListEntry("Remain_Time_Event", "Param1", Events),
    ListEntry("Remain_Time_Event", "Param2", Events),
};

// Like the references, sprite columns are listed by hand; their column type does not show them to
// CheckSheets.
constexpr Column Sprites[] = {
    {BlockSkinInfo, "Icon_Sprite"},
    {BlockSkinInfo, "Disable_Icon_Sprite"},
    {BlockSkinInfo, "BackGround"},
    {BlockSkinInfo, "Disable_Background"},
    {BlockSkinInfo, "Background_Side"},
    {BlockSkinInfo, "Disable_Background_Side"},
    {RewardGroupInfo, "Icon"},
    {ShopInfo, "Icon"},
    {ItemInfo, "Icon"},
    {SkinInfo, "Skin_Background"},
    {SkinInfo, "Skin_Top"},
    {SkinInfo, "Skin_Bottom"},
    {ProfilePhotoInfo, "ProfilePhoto"},
};

// Gathers the numbers that the target column holds, then looks up each source cell among them.
// Both sides go through ParseCellInt, so numbers are compared and not their spelling. A cell that
// is no number becomes an empty optional, which is found only if a target cell failed to parse as
// well.
void CheckReference(const Reference& reference, const SheetSources& sheets, Report& report) {
    std::set<std::optional<int>> known;
    // Counting 0 as known lets the cells that mean "none" pass without a test of their own.
    if (reference.zero == Zero::MeansNone) known.insert(0);
    for (const CsvRow& row : sheets.at(reference.to.table).rows) known.insert(ParseCellInt(row[reference.to.name]));

    for (const CsvRow& row : sheets.at(reference.from.table).rows) {
        const std::string& cell = row[reference.from.name];
        // The condition comes first: a ShopInfo row whose E_Cash_Type is not "Cash" is passed
        // over, whatever its PurchaseId holds.
        if (row[reference.condition.first] != reference.condition.second || known.contains(ParseCellInt(cell)))
            continue;
        report.Error(row.where, fmt::format("{}: no row of {} has the {} \"{}\"", reference.from.name,
                                            EnumName(reference.to.table), reference.to.name, cell));
    }
}

void RequireAll(std::string_view catalogue, const SheetSource& sheet, std::string_view column, Context& context) {
    for (const CsvRow& row : sheet.rows) {
        // An empty cell refers to nothing, so whether a column may be left empty is not decided
        // here.
        if (!row[column].empty()) context.catalogues.Require(catalogue, row[column], row.where);
    }
}

void CheckBannedWords(const SheetSource& sheet, Report& report) {
    for (const CsvRow& row : sheet.rows) {
        const std::string& word = row["BannedWords"];
        if (word.empty()) {
            report.Error(row.where, "an empty banned word would refuse every name");
        } else if (word != ToLower(word) || word.find(' ') != std::string::npos) {
            report.Error(row.where, "a banned word with a capital or a blank never matches");
        }
    }
}

void CheckConstants(const SheetSource& sheet, Report& report) {
    // Starts with the name of each constant, and each row strikes out its own. A name that cannot
    // be struck out is unknown or came before, and what is left at the end was never set.
    std::set<std::string_view> unset;
    for (const msOtherData::Constant& constant : msOtherData::Constants()) unset.insert(constant.name);
    for (const CsvRow& row : sheet.rows) {
        if (!unset.erase(row["Name"])) report.Error(row.where, fmt::format("unknown or repeated \"{}\"", row["Name"]));
    }
    for (const std::string_view name : unset) report.Error(sheet.where, fmt::format("{} is not set", name));
}

/// The loader drops, without a word, an entry that it cannot read.
void CheckListEntries(const SheetSource& sheet, Report& report) {
    for (const CsvRow& row : sheet.rows) {
        // An InGame_UseItem entry needs an item type in Param1 and a number in Param3. Entries of
        // the other lists need only a number in Param1.
        const bool readable = row["Type"] == "InGame_UseItem"
                                  ? ParseEnum<E_InGameItem_Type>(row["Param1"]) && ParseCellInt(row["Param3"])
                                  : ParseCellInt(row["Param1"]).has_value();
        if (!readable) report.Error(row.where, "the entry's parameters cannot be read");
    }
}

void CheckOffers(const DataManager& data, const Where& where, Report& report) {
    for (const E_Shop_Type list : {E_Shop_Type::Cash, E_Shop_Type::Coin, E_Shop_Type::Stamina}) {
        // Stamina needs two offers, the other two lists one each.
        if (RowsOf(data.Dic_ShopInfo, list).size() < (list == E_Shop_Type::Stamina ? 2U : 1U)) {
            report.Error(where, fmt::format("too few {} offers", EnumName(list)));
        }
    }
    const auto& extensions = RowsOf(data.Dic_ShopInfo, E_Shop_Type::TimeExtension);
    // SortingOrder says which time-out an offer belongs to. With a count of 3, the orders 1, 2 and
    // 3 must each occur at least twice; the first that does not ends the check, so one error is
    // reported at most.
    for (int count = 1; count <= data.Other_data.InGameAbleTimeExtensionCount; ++count) {
        if (std::ranges::count(extensions, count, &msDataInfoShopInfo::SortingOrder) >= 2) continue;
        return report.Error(where, fmt::format("time-out {} needs two TimeExtension offers", count));
    }
}

void CheckFixedItems(const DataManager& data, const Where& where, Report& report) {
    // Compares the key that the data gives for a type with the constant in item_keys, so
    // renumbering one of these items in the sheet is reported.
    for (const auto& [key, type] :
         {std::pair(item_keys::PaidCoin, E_Item_Type::Coin), std::pair(item_keys::FreeCoin, E_Item_Type::Free_Coin),
          std::pair(item_keys::Stamina, E_Item_Type::Stamina)}) {
        if (data.GetItemKey(type) != key) report.Error(where, fmt::format("item {} must be {}", key, EnumName(type)));
    }
}

}  // namespace

// Tables are fetched with at(), which throws for one that is absent. The map must therefore hold
// each table named in this function and in the lists above, even if it has no rows.
void CheckSheets(const SheetSources& sheets, const DataManager& data, Context& context) {
    Report& report = context.report;
    for (const Reference& reference : References) CheckReference(reference, sheets, report);
    for (const Column& column : Sprites) RequireAll("sprite", sheets.at(column.table), column.name, context);
    for (const std::string_view column : {"Icon_Skeletal", "Disable_Icon_Skeletal"}) {
        RequireAll("template", sheets.at(BlockSkinInfo), column, context);
    }
    for (const auto& [table, sheet] : sheets) {
        // Text columns are found by their type, so a new STRINGTRANS column is checked without
        // being listed.
        for (const ColumnSpec& column : sheet.columns) {
            if (column.type == E_DATA_TYPE::STRINGTRANS) RequireAll("text", sheet, column.name, context);
        }
    }
    CheckBannedWords(sheets.at(BannedWordsInfo), report);
    CheckConstants(sheets.at(OtherDataInfo), report);
    CheckListEntries(sheets.at(OtherDataListInfo), report);
    CheckOffers(data, sheets.at(ShopInfo).where, report);
    CheckFixedItems(data, sheets.at(ItemInfo).where, report);
}

}  // namespace mivo::pack
