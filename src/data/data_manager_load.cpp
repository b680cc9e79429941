// From the game-data file's sheets to records.
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "core/util/simple_timer.h"
#include "core/util/update_co.h"
#include "data/data_manager.h"
#include "data/sheet/cell_text.h"
#include "data/sheet/sheet_json.h"

namespace mivo {
namespace {

// Compares the number with each record type's Table and builds the one that matches. Without a
// match the pointer stays null.
template <class... Records>
std::unique_ptr<msDataInfoBase> CreateAmong(E_DATAINFO_TYPE table) {
    // Adding a table to the enum without listing its record type stops the build here.
    static_assert(sizeof...(Records) == static_cast<size_t>(E_DATAINFO_TYPE::Count));
    std::unique_ptr<msDataInfoBase> record;
    ((Records::Table == table ? void(record = std::make_unique<Records>()) : void()), ...);
    return record;
}

}  // namespace

std::unique_ptr<msDataInfoBase> DataManager::_CreateDataInfo(E_DATAINFO_TYPE table) {
    return CreateAmong<msDataInfoMapInfo, msDataInfoBlockInfo, msDataInfoBlockSkinInfo, msDataInfoAbilityInfo,
                       msDataInfoAbilityDetailInfo, msDataInfoRewardInfo, msDataInfoRewardGroupInfo,
                       msDataInfoLevelUpRewardInfo, msDataInfoShopInfo, msDataInfoItemInfo, msDataInfoSkinInfo,
                       msDataInfoProfilePhotoInfo, msDataInfoBannedWordsInfo, msDataInfoRemainTimeEventInfo,
                       msDataInfoOtherData, msDataInfoOtherDataList, msDataInfoPushInfo, msDataInfoPushStringGroupInfo,
                       msDataInfoAdmobInfo, msDataInfoPurchaseInfo, msDataInfoCumulativeLoginInfo,
                       msDataInfoComboRewardInfo>(table);
}

// Goes through the tables in enum order and their rows in load order, and stops at the first step
// that answers false. A step must not add or remove records, as the loops run over the live
// vectors.
template <class Step>
bool DataManager::ForEveryRecord(Step step) {
    for (Table& table : _data_list) {
        for (const auto& record : table.rows) {
            if (!std::invoke(step, *record)) return false;
        }
    }
    return true;
}

void DataManager::LoadData(const nlohmann::json& sheets, bool) {
    const msSimpleTimer timer("DataLoad");
    // _LoadJson has already raised _loadsBegun through _Clear, so the routine receives the number
    // of this very load.
    if (_LoadJson(sheets)) UpdateCO::Corutine_AutoDestroy(_LoadData_Co(_loadsBegun, timer));
}

Routine DataManager::_LoadData_Co(int load, msSimpleTimer timer) {
    co_await NextFrame();
    // A retry may have begun another load meanwhile, which has a routine of its own.
    if (load != _loadsBegun || !RunPassesAfterLoad()) co_return;
    co_await NextFrame();
    // Checked again because every wait lets other code run: a routine holding 2 ends without
    // touching Load_Complete once a _Clear has raised the count to 3.
    if (load != _loadsBegun) co_return;
    Load_Complete = true;
    LogInfo("{} took {:.3f} s", timer.Label(), timer.Get_Elapse());
}

bool DataManager::LoadAtOnce(const nlohmann::json& sheets) {
    Load_Complete = _LoadJson(sheets) && RunPassesAfterLoad();
    return Load_Complete;
}

// Stops at the first sheet that fails. Rows read before it stay in the tables until the next
// _Clear. An empty array succeeds with no records.
bool DataManager::_LoadJson(const nlohmann::json& sheets) {
    _Clear();
    if (!sheets.is_array()) {
        Load_Bin_errStr = "Load Fail json is no array of sheets";
        return false;
    }
    for (const nlohmann::json& object : sheets) {
        std::optional<msDataSheet> sheet = ReadSheetJson(object);
        if (sheet && _LoadDataSheetToInfo(*sheet)) continue;
        const std::string name = MemberText(object, "name").value_or("Unnamed sheet");
        Load_Bin_errStr = object.is_null() ? "Load Fail json empty" : name + " Load Fail";
        return false;
    }
    return true;
}

bool DataManager::_LoadDataSheetToInfo(msDataSheet& sheet) {
    const std::optional<E_DATAINFO_TYPE> table = ParseEnum<E_DATAINFO_TYPE>(sheet.m_strName);
    // A sheet whose name is no table is passed over and does not fail the load.
    if (!table) return true;
    for (sheet.Begin(); sheet.Next();) {
        // A plain base record reads the row first, as a filter: SKIP drops the row before a record
        // of the table's own type is made, and a result other than OK or SKIP fails the sheet.
        const E_DATA_LOAD_RESULT filter = msDataInfoBase().Load(sheet);
        if (filter == E_DATA_LOAD_RESULT::SKIP) continue;
        if (filter == E_DATA_LOAD_RESULT::OK && _AddDataInfo(_CreateDataInfo(*table), sheet, *table)) continue;
        FailedRowKey = sheet.p_iDataKey();
        return false;
    }
    return true;
}

bool DataManager::_AddDataInfo(std::unique_ptr<msDataInfoBase> record, const msDataSheet& sheet,
                               E_DATAINFO_TYPE table) {
    // The key is tested first, as a record that has loaded is in the indexes and must be kept.
    if (!record || _GetDataInfo(sheet.p_iDataKey(), table)) return false;
    if (record->Load(sheet) != E_DATA_LOAD_RESULT::OK) return false;
    Table& records = _data_list[static_cast<size_t>(table)];
    // Must precede the move below, which leaves `record` null. The record itself stays at its
    // address when the vector grows, so pointers in the indexes hold.
    records.byKey.emplace(record->Key, record.get());
    records.rows.push_back(std::move(record));
    return true;
}

// The second pass starts only after the first has succeeded for every record of every table, so it
// may build on the first one's results.
bool DataManager::RunPassesAfterLoad() {
    return ForEveryRecord(&msDataInfoBase::DoAfterLoad) && ForEveryRecord(&msDataInfoBase::DoSubAfterLoad);
}

bool DataManager::LoadGameDataText() {
    return ForEveryRecord([](msDataInfoBase& record) { return record.Load_Trans(nullptr, true); });
}

bool DataManager::_CheckData() {
    return ForEveryRecord(&msDataInfoBase::CheckData) && Other_data.CheckData();
}

void DataManager::_Clear() {
    // Marks any routine still waiting as outdated, even when no new load follows.
    ++_loadsBegun;
    Load_Complete = false;
    Load_Bin_errStr.clear();
    FailedRowKey = 0;
    // Assigns only the index part of this object, dropping its pointers before the records go.
    // Record pointers kept elsewhere must not be used after this call.
    static_cast<DataIndexes&>(*this) = {};
    _data_list = {};
}

}  // namespace mivo
