// What the game asks of the loaded data.
#include <algorithm>

#include "base/random.h"
#include "data/data_manager.h"
#include "data/tables/weighted_draw.h"

namespace mivo {
namespace {

// Adds to the given rows at most one candidate, drawn by weight. A null draw adds nothing, so the
// result can be just the rows passed in.
template <class Record, class Weight>
Rows<Record> WithOneDrawn(Rows<Record> given, const Rows<Record>& candidates, Weight weight) {
    if (const Record* drawn = PickWeighted(candidates, weight, GameRandom().Range(0, WeightScale))) {
        given.push_back(drawn);
    }
    return given;
}

}  // namespace

// A key with no row gives null, but a table index beyond _data_list throws std::out_of_range,
// because at() checks it.
const msDataInfoBase* DataManager::_GetDataInfo(int key, E_DATAINFO_TYPE table) const {
    const auto& byKey = _data_list.at(static_cast<size_t>(table)).byKey;
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

std::span<const std::unique_ptr<msDataInfoBase>> DataManager::GetDataInfoList(E_DATAINFO_TYPE table) const {
    return _data_list.at(static_cast<size_t>(table)).rows;
}

bool DataManager::ConvertMapKeyToStageStepText(int stageKey, std::string& text) const {
    const bool exists = GetDataInfo<msDataInfoMapInfo>(stageKey) != nullptr;
    // An unknown stage also overwrites the caller's text, with an empty string.
    text = exists ? std::to_string(stageKey) : "";
    return exists;
}

E_Clear_Type DataManager::GetMapClearType(int stageKey) const {
    const auto* map = GetDataInfo<msDataInfoMapInfo>(stageKey);
    // Count stands for an unknown stage here, so callers must not take it for a goal.
    return map ? map->Clear_Type : E_Clear_Type::Count;
}

const msDataInfoBlockSkinInfo* DataManager::GetBlockSkinInfoByBlockInfo(int skinGroup, int blockKey) const {
    const auto group = Dic_BlockSkinInfoByBlockInfo.find(skinGroup);
    if (group == Dic_BlockSkinInfoByBlockInfo.end()) return nullptr;
    const auto skin = group->second.find(blockKey);
    return skin == group->second.end() ? nullptr : skin->second;
}

// Gathers the faces that the skin group has for the map's block groups, then keeps a random choice
// of them. A group that the map lists twice adds its faces twice, which doubles their chance.
Rows<msDataInfoBlockInfo> DataManager::GetUseShuffleNormalList(int skinGroup, const msDataInfoMapInfo& map,
                                                               const MapInfo_Phase& phase) const {
    Rows<msDataInfoBlockInfo> faces;
    for (const int group : map.ListBlockGroup) {
        for (const msDataInfoBlockSkinInfo* skin : RowsOf(Dic_NormalBlockSkinInfo, skinGroup)) {
            if (skin->BlockGroup == group) faces.push_back(GetDataInfo<msDataInfoBlockInfo>(skin->BlockInfoKey));
        }
    }
    // Shuffling has to come before the cut: it makes the choice of faces random, not only their
    // order.
    GameRandom().Shuffle(faces);
    // With 12 faces, Pairs of 8 keeps 8 and Pairs of 20 keeps all 12, so the list may be shorter
    // than asked. Without the max, a Pairs of -1 would become a huge size_t and keep every face.
    faces.resize(std::min<size_t>(faces.size(), std::max(phase.Pairs, 0)));
    return faces;
}

std::vector<InGameAbilityDetailInfo> DataManager::GetApplyDetailInfo(int abilityKey) const {
    return GetApplyDetailInfo(GetDataInfo<msDataInfoAbilityInfo>(abilityKey));
}

// Each detail row yields two targets, its first block and then its second. The rows come from a
// fresh draw, so two calls for one ability may differ: call once and keep the result.
std::vector<InGameAbilityDetailInfo> DataManager::GetApplyDetailInfo(const msDataInfoAbilityInfo* ability) const {
    std::vector<InGameAbilityDetailInfo> targets;
    if (!ability) return targets;
    for (const msDataInfoAbilityDetailInfo* detail : _GetAbilityDetailInfo(*ability)) {
        targets.push_back({detail->BlockInfoKey1, detail->Value1()});
        targets.push_back({detail->BlockInfoKey2, detail->Value2()});
    }
    return targets;
}

Rows<msDataInfoAbilityDetailInfo> DataManager::_GetAbilityDetailInfo(const msDataInfoAbilityInfo& ability) const {
    using Detail = msDataInfoAbilityDetailInfo;
    const Rows<Detail>& rows = RowsOf(Dic_AbilityDetailByGroup, ability.AbilityDetailGroup);
    // Group 0 means no details, even if the table had rows under 0.
    if (ability.AbilityDetailGroup == 0 || rows.empty()) return {};
    Rows<Detail> given;
    Rows<Detail> candidates;
    // Rows marked All are certain; rows of any other type compete for the single draw below.
    for (const Detail* row : rows) (row->InvokeType == Detail::E_Invoke_Type::All ? given : candidates).push_back(row);
    return WithOneDrawn(std::move(given), candidates, &Detail::InvokeRate);
}

RewardRows DataManager::GetReceiveRewardByRewardKey(int rewardKey) const {
    RewardRows rows;
    GetReceiveRewardByRewardKey(rewardKey, rows);
    return rows;
}

// The result tells whether the reward key exists, not whether it gave anything: it can be true
// with rows left empty. What rows held before is replaced in both cases.
bool DataManager::GetReceiveRewardByRewardKey(int rewardKey, RewardRows& rows) const {
    const auto* reward = GetDataInfo<msDataInfoRewardInfo>(rewardKey);
    rows = reward ? _GetReceiveRewardByGroupKey(reward->RewardGroup) : RewardRows();
    return reward != nullptr;
}

// The All rows come first, in table order, and the one drawn from the Random rows comes last. Rows
// of the other give types, such as Ad_All, are left out. Each call draws anew.
RewardRows DataManager::_GetReceiveRewardByGroupKey(int rewardGroup) const {
    const RewardRows& rows = RowsOf(Dic_rewardGroup, rewardGroup);
    if (rewardGroup == 0 || rows.empty()) return {};
    RewardRows given;
    RewardRows candidates;
    for (const msDataInfoRewardGroupInfo* row : rows) {
        if (row->RewardGiveType == E_RewardGiveType::All) given.push_back(row);
        if (row->RewardGiveType == E_RewardGiveType::Random) candidates.push_back(row);
    }
    return WithOneDrawn(std::move(given), candidates, &msDataInfoRewardGroupInfo::Reward_Rate);
}

// Reads only the first row. That is the first All row if the group has one, so the value is then
// the same on each call; with Random rows alone it is the value of the row drawn.
int DataManager::GetItemValueByRewardKey(int rewardKey) const {
    const RewardRows rows = GetReceiveRewardByRewardKey(rewardKey);
    return rows.empty() ? 0 : rows.front()->Value;
}

int DataManager::GetRewardValuebyCombo(int combo) const {
    return GetItemValueByRewardKey(_GetComboRewardKey(combo));
}

int DataManager::GetRewardValuebyLevelClearRewardKey(int rewardKey) const {
    return GetItemValueByRewardKey(rewardKey);
}

// Makes its own draw, so the items need not match rows fetched by an earlier call with the same
// key.
Rows<msDataInfoItemInfo> DataManager::GetItemInfoByRewardKey(int rewardKey) const {
    Rows<msDataInfoItemInfo> items;
    for (const msDataInfoRewardGroupInfo* row : GetReceiveRewardByRewardKey(rewardKey)) {
        const msDataInfoItemInfo* item = GetItemInfo(row->RewardKey);
        // RewardKey is an item's key only in a row of type Item. In other rows the same number may
        // happen to match an item, hence the check of the type.
        if (item && row->RewardType == E_RewardType::Item) items.push_back(item);
    }
    return items;
}

int DataManager::_GetComboRewardKey(int combo) const {
    // The combo must match exactly: with rows for 5 and 10, a combo of 7 gives key 0.
    const auto found = std::ranges::find(List_ComboRewardInfo, combo, &msDataInfoComboRewardInfo::Combo);
    return found == List_ComboRewardInfo.end() ? 0 : (*found)->RewardKey;
}

// Where several items share a type, the first in List_ItemInfo wins; 0 means that there is none.
int DataManager::GetItemKey(E_Item_Type type) const {
    const auto found = std::ranges::find(List_ItemInfo, type, &msDataInfoItemInfo::ItemType);
    return found == List_ItemInfo.end() ? 0 : (*found)->Key;
}

const msDataInfoItemInfo* DataManager::GetItemInfo(E_Item_Type type) const {
    return GetItemInfo(GetItemKey(type));
}

const msDataInfoItemInfo* DataManager::GetItemInfo(int itemKey) const {
    return GetDataInfo<msDataInfoItemInfo>(itemKey);
}

const msDataInfoRemainTimeEventInfo* DataManager::GetRemainTimeEventInfo(int group, int step) const {
    const auto& steps = RowsOf(Dic_RemainTimeEventInfo, group);
    // Steps count from 1, so step 3 reads steps[2]. Step 0, a negative step and one past the end
    // give null.
    return step >= 1 && step <= std::ssize(steps) ? steps[step - 1] : nullptr;
}

const Rows<msDataInfoRemainTimeEventInfo>* DataManager::GetRemainTimeEventInfoGroup(int group) const {
    const auto& steps = RowsOf(Dic_RemainTimeEventInfo, group);
    return steps.empty() ? nullptr : &steps;
}

}  // namespace mivo
