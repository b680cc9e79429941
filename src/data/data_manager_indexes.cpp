// How records join the indexes.
#include <algorithm>

#include "data/data_manager.h"

namespace mivo {
namespace {

// Compares addresses, not contents: the same record joins once however often it is added, while
// two records with equal fields both join.
template <class Record>
void AddOnce(Rows<Record>& rows, const Record& row) {
    if (std::ranges::find(rows, &row) == rows.end()) rows.push_back(&row);
}

}  // namespace

// Appends without sorting, so the order is that of the calls.
void DataIndexes::AddMapInfo(const msDataInfoMapInfo& row) {
    Dic_mapInfo.push_back(&row);
}

// The first row of a group creates the group. The index only points at the row, which the tables
// of DataManager own.
void DataIndexes::AddRewardGroup(const msDataInfoRewardGroupInfo& row) {
    Dic_rewardGroup[row.RewardGroup].push_back(&row);
}

void DataIndexes::AddAbilityDetailInfo(const msDataInfoAbilityDetailInfo& row) {
    Dic_AbilityDetailByGroup[row.AbilityDetailGroup].push_back(&row);
}

void DataIndexes::AddShopInfo(const msDataInfoShopInfo& row) {
    Dic_ShopInfo[row.ShopType].push_back(&row);
}

void DataIndexes::AddCumulativeLoginInfo(const msDataInfoCumulativeLoginInfo& row) {
    Dic_CumulativeLoginInfoByGroup[row.Group].push_back(&row);
}

void DataIndexes::AddSkinInfo(const msDataInfoSkinInfo& row) {
    List_SkinInfo.push_back(&row);
}

void DataIndexes::AddPushInfo(const msDataInfoPushInfo& row) {
    Dic_PushInfo[row.Key].push_back(&row);
}

void DataIndexes::AddPushStringGroupInfo(const msDataInfoPushStringGroupInfo& row) {
    Dic_PushStringByGroup[row.PushDetailTextGroup].push_back(&row);
}

// The order of calls counts here, as a row's place in its group is its step: the first one added
// is step 1.
void DataIndexes::AddRemainTimeEventInfo(const msDataInfoRemainTimeEventInfo& row) {
    Dic_RemainTimeEventInfo[row.Group].push_back(&row);
}

// The first row for a level wins. A second row for level 5 joins neither the map nor the list, so
// both hold the same rows.
void DataIndexes::AddLevelUpRewardInfo(const msDataInfoLevelUpRewardInfo& row) {
    if (Dic_LevelUpRewardInfo.emplace(row.Level, &row).second) ListLevelUpRewardInfo.push_back(&row);
}

void DataIndexes::AddAdmobInfo(const msDataInfoAdmobInfo& row) {
    AddOnce(List_AdmobInfo, row);
}

void DataIndexes::AddProfilePhotoInfo(const msDataInfoProfilePhotoInfo& row) {
    AddOnce(List_ProfilePhotoInfo, row);
}

void DataIndexes::AddBannedWordsInfo(const msDataInfoBannedWordsInfo& row) {
    AddOnce(List_BannedWordsInfo, row);
}

void DataIndexes::AddItemInfo(const msDataInfoItemInfo& row) {
    AddOnce(List_ItemInfo, row);
}

void DataIndexes::AddComboRewardInfo(const msDataInfoComboRewardInfo& row) {
    AddOnce(List_ComboRewardInfo, row);
}

// The block is looked up by key, so it must be in its table before its skin is added. A skin
// without a known block joins neither index.
void DataManager::AddBlockSkinInfo(const msDataInfoBlockSkinInfo& skin) {
    const auto* block = GetDataInfo<msDataInfoBlockInfo>(skin.BlockInfoKey);
    if (!block) return;
    if (block->BlockType == E_Block_Type::Normal) Dic_NormalBlockSkinInfo[skin.SkinGroup].push_back(&skin);
    // A later skin for the same group and block does not replace the first one here.
    Dic_BlockSkinInfoByBlockInfo[skin.SkinGroup].emplace(block->Key, &skin);
}

}  // namespace mivo
