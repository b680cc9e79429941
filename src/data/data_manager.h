// The game-data store: a keyed table for each sheet, indexes over them, and the lookups and draws of the game.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <unordered_map>
#include <vector>

#include "core/components/singleton.h"
#include "data/tables/block_tables.h"
#include "data/tables/goods_tables.h"
#include "data/tables/map_info.h"
#include "data/tables/other_data.h"
#include "data/tables/service_tables.h"

namespace mivo {

class msSimpleTimer;
class Routine;

/// Records in sheet order.
template <class Record>
using Rows = std::vector<const Record*>;

/// The rows of an index's group; empty when there is no such group.
template <class GroupKey, class Record>
const Rows<Record>& RowsOf(const std::map<GroupKey, Rows<Record>>& index, GroupKey group) {
    static const Rows<Record> none;
    const auto found = index.find(group);
    return found == index.end() ? none : found->second;
}

/// What the records join as they load.
struct DataIndexes {
    std::map<E_Shop_Type, Rows<msDataInfoShopInfo>> Dic_ShopInfo;
    std::map<int, Rows<msDataInfoCumulativeLoginInfo>> Dic_CumulativeLoginInfoByGroup;
    Rows<msDataInfoMapInfo> Dic_mapInfo;  ///< By ascending key.
    std::map<int, Rows<msDataInfoRewardGroupInfo>> Dic_rewardGroup;
    std::map<int, std::map<int, const msDataInfoBlockSkinInfo*>> Dic_BlockSkinInfoByBlockInfo;  ///< [skin group][block]
    std::map<int, Rows<msDataInfoBlockSkinInfo>> Dic_NormalBlockSkinInfo;                       ///< By skin group.
    std::map<int, Rows<msDataInfoAbilityDetailInfo>> Dic_AbilityDetailByGroup;
    Rows<msDataInfoSkinInfo> List_SkinInfo;
    Rows<msDataInfoLevelUpRewardInfo> ListLevelUpRewardInfo;
    std::map<int, const msDataInfoLevelUpRewardInfo*> Dic_LevelUpRewardInfo;  ///< By Level.
    std::map<int, Rows<msDataInfoPushInfo>> Dic_PushInfo;
    std::map<int, Rows<msDataInfoPushStringGroupInfo>> Dic_PushStringByGroup;
    Rows<msDataInfoAdmobInfo> List_AdmobInfo;
    Rows<msDataInfoProfilePhotoInfo> List_ProfilePhotoInfo;
    Rows<msDataInfoBannedWordsInfo> List_BannedWordsInfo;
    Rows<msDataInfoItemInfo> List_ItemInfo;
    Rows<msDataInfoComboRewardInfo> List_ComboRewardInfo;
    std::map<int, Rows<msDataInfoRemainTimeEventInfo>> Dic_RemainTimeEventInfo;
    msOtherData Other_data;

    void AddMapInfo(const msDataInfoMapInfo& row);
    void AddRewardGroup(const msDataInfoRewardGroupInfo& row);
    void AddAbilityDetailInfo(const msDataInfoAbilityDetailInfo& row);
    void AddShopInfo(const msDataInfoShopInfo& row);
    void AddCumulativeLoginInfo(const msDataInfoCumulativeLoginInfo& row);
    void AddSkinInfo(const msDataInfoSkinInfo& row);
    void AddLevelUpRewardInfo(const msDataInfoLevelUpRewardInfo& row);
    void AddPushInfo(const msDataInfoPushInfo& row);
    void AddPushStringGroupInfo(const msDataInfoPushStringGroupInfo& row);
    void AddRemainTimeEventInfo(const msDataInfoRemainTimeEventInfo& row);
    void AddAdmobInfo(const msDataInfoAdmobInfo& row);
    void AddProfilePhotoInfo(const msDataInfoProfilePhotoInfo& row);
    void AddBannedWordsInfo(const msDataInfoBannedWordsInfo& row);
    void AddItemInfo(const msDataInfoItemInfo& row);
    void AddComboRewardInfo(const msDataInfoComboRewardInfo& row);
};

/// Filled during start-up and read-only afterwards; its records then live to the end of the run. A lookup that finds
/// nothing answers null, 0 or an empty list.
class DataManager : public Singleton<DataManager>, public DataIndexes {
public:
    ///     const auto* item = DataManager::Instance().GetDataInfo<msDataInfoItemInfo>(key);
    template <class Record>
    const Record* GetDataInfo(int key) const {
        return static_cast<const Record*>(_GetDataInfo(key, Record::Table));
    }
    template <class Record>
    Rows<Record> GetDataInfoList() const {
        Rows<Record> rows;
        for (const auto& row : GetDataInfoList(Record::Table)) rows.push_back(static_cast<const Record*>(row.get()));
        return rows;
    }
    const msDataInfoBase* _GetDataInfo(int key, E_DATAINFO_TYPE table) const;
    std::span<const std::unique_ptr<msDataInfoBase>> GetDataInfoList(E_DATAINFO_TYPE table) const;

    // Stages and blocks.
    bool ConvertMapKeyToStageStepText(int stageKey, std::string& text) const;
    /// Count for a key without a map.
    E_Clear_Type GetMapClearType(int stageKey) const;
    const msDataInfoBlockSkinInfo* GetBlockSkinInfoByBlockInfo(int skinGroup, int blockKey) const;
    /// The faces to deal in a phase: a new draw of `Pairs` from the map's groups.
    Rows<msDataInfoBlockInfo> GetUseShuffleNormalList(int skinGroup, const msDataInfoMapInfo& map,
                                                      const MapInfo_Phase& phase) const;

    // Abilities. Every call draws anew: two targets for each detail row that applies.
    std::vector<InGameAbilityDetailInfo> GetApplyDetailInfo(int abilityKey) const;
    std::vector<InGameAbilityDetailInfo> GetApplyDetailInfo(const msDataInfoAbilityInfo* ability) const;
    Rows<msDataInfoAbilityDetailInfo> _GetAbilityDetailInfo(const msDataInfoAbilityInfo& ability) const;

    // Rewards. Every call draws anew: the rows that are always given, then at most one of the random ones.
    RewardRows GetReceiveRewardByRewardKey(int rewardKey) const;
    /// False when there is no such reward.
    bool GetReceiveRewardByRewardKey(int rewardKey, RewardRows& rows) const;
    RewardRows _GetReceiveRewardByGroupKey(int rewardGroup) const;
    /// The amount of the first row drawn; so are the next two.
    int GetItemValueByRewardKey(int rewardKey) const;
    int GetRewardValuebyCombo(int combo) const;
    int GetRewardValuebyLevelClearRewardKey(int rewardKey) const;
    Rows<msDataInfoItemInfo> GetItemInfoByRewardKey(int rewardKey) const;
    int _GetComboRewardKey(int combo) const;

    // Items and events.
    int GetItemKey(E_Item_Type type) const;
    const msDataInfoItemInfo* GetItemInfo(E_Item_Type type) const;
    const msDataInfoItemInfo* GetItemInfo(int itemKey) const;
    /// `step` is the row's place in its group, from 1.
    const msDataInfoRemainTimeEventInfo* GetRemainTimeEventInfo(int group, int step) const;
    const Rows<msDataInfoRemainTimeEventInfo>* GetRemainTimeEventInfoGroup(int group) const;

    /// Replaces all data by an array of sheets. A failure is in Load_Bin_errStr on return; otherwise Load_Complete
    /// rises a few frames later.
    void LoadData(const nlohmann::json& sheets, bool notYieldReturn = true);
    /// The same within the call, for tools and tests. Answers Load_Complete.
    bool LoadAtOnce(const nlohmann::json& sheets);
    /// Translates the names of items and offers.
    bool LoadGameDataText();
    void _Clear();
    bool _CheckData();
    /// Null for a number that is no table.
    static std::unique_ptr<msDataInfoBase> _CreateDataInfo(E_DATAINFO_TYPE table);
    void AddBlockSkinInfo(const msDataInfoBlockSkinInfo& skin);

    std::string Load_Bin_errStr;
    /// The key of the row at which the last load failed; 0 when no row was at fault.
    int FailedRowKey = 0;
    bool Load_Complete = false;
    int Data_version = 0;
    int World_AllStarCount = 0;

private:
    struct Table {
        std::vector<std::unique_ptr<msDataInfoBase>> rows;
        std::unordered_map<int, const msDataInfoBase*> byKey;
    };

    Routine _LoadData_Co(int load, msSimpleTimer timer);
    bool _LoadJson(const nlohmann::json& sheets);
    bool _LoadDataSheetToInfo(msDataSheet& sheet);
    bool _AddDataInfo(std::unique_ptr<msDataInfoBase> record, const msDataSheet& sheet, E_DATAINFO_TYPE table);
    bool RunPassesAfterLoad();
    template <class Step>
    bool ForEveryRecord(Step step);

    std::array<Table, static_cast<size_t>(E_DATAINFO_TYPE::Count)> _data_list;
    int _loadsBegun = 0;
};

/// Short for DataManager::Instance().Other_data.
inline const msOtherData& Tuning() {
    return DataManager::Instance().Other_data;
}

}  // namespace mivo
