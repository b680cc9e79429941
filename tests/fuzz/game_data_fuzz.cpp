#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

/// What the game asks of the data once it has loaded: the faces of every phase, and every reward drawn.
void UseEverything(const DataManager& data) {
    for (const msDataInfoMapInfo* map : data.Dic_mapInfo) {
        for (const MapInfo_Phase& phase : map->ListMapPhase) {
            for (const auto& [group, skins] : data.Dic_BlockSkinInfoByBlockInfo) {
                (void)data.GetUseShuffleNormalList(group, *map, phase);
            }
        }
        (void)data.GetMapClearType(map->Key);
    }
    for (const auto& [group, rows] : data.Dic_rewardGroup) (void)data._GetReceiveRewardByGroupKey(group);
    for (const msDataInfoAbilityInfo* ability : data.GetDataInfoList<msDataInfoAbilityInfo>()) {
        (void)data.GetApplyDetailInfo(ability);
    }
    for (const msDataInfoComboRewardInfo* row : data.List_ComboRewardInfo) (void)data.GetRewardValuebyCombo(row->Combo);
}

MIVO_FUZZ_TARGET(game_data) {
    const fuzz::FreshRun run;
    DataManager& data = DataManager::Instance();
    // As the game reads a downloaded or cached file: JSON that does not parse is a failed load too.
    if (data.LoadAtOnce(nlohmann::json::parse(input, nullptr, false))) {
        MIVO_FUZZ_REQUIRE(data.Load_Bin_errStr.empty());
        data.LoadGameDataText();
        UseEverything(data);
    } else {
        MIVO_FUZZ_REQUIRE(!data.Load_Bin_errStr.empty());
    }
}

}  // namespace
}  // namespace mivo
