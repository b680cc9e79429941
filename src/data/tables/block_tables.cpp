/*
 * Binds the block, block skin and ability tables to their sheet columns, checks rows and registers
 * some of them with DataManager. Declare pairs a column name with the field it fills, and the
 * Accept methods then judge the filled fields. Ability amounts are kept as bounds and drawn from
 * the game's random source when asked for.
 */
#include "data/tables/block_tables.h"

#include <algorithm>

#include "base/random.h"
#include "data/data_manager.h"

namespace mivo {

namespace {

int DrawBetween(int min, int max) {
    // Widened to 64 bits because max - min + 1 can exceed an int. Bounds 3 and 5 give a span of 3,
    // a remainder of 0 to 2 and a result of 3 to 5. With min one above max the span would be 0 and
    // the modulo undefined, so callers must pass ordered bounds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(GameRandom().Next() % span));
}

}  // namespace

void msDataInfoBlockInfo::Declare(Columns& columns) {
    columns.Add("MatchGroup", MatchGroup);
    columns.Add("Order", Order);
    columns.Add("E_Block_Type", BlockType);
    columns.Add("AbilityInfo_Key", AbilityInfo_key);
    columns.Add("IsClearable", IsClearable);
}

void msDataInfoBlockSkinInfo::Declare(Columns& columns) {
    columns.Add("BlockInfoKey", BlockInfoKey);
    columns.Add("SkinGroup", SkinGroup);
    columns.Add("BlockGroup", BlockGroup);
    columns.Add("Icon_Sprite", Icon_Sprite);
    columns.Add("Disable_Icon_Sprite", Disable_Icon_Sprite);
    columns.Add("Icon_Skeletal", Icon_Skeletal);
    columns.Add("Disable_Icon_Skeletal", Disable_Icon_Skeletal);
    columns.Add("BackGround", Background);
    columns.Add("Disable_Background", Disable_Background);
    columns.Add("Background_Side", Background_Side);
    columns.Add("Disable_Background_Side", Disable_Background_Side);
}

bool msDataInfoBlockSkinInfo::Accept(const msDataSheet&) {
    const auto isRival = [this](const msDataInfoBlockSkinInfo* other) {
        return other->SkinGroup == SkinGroup && other->BlockInfoKey == BlockInfoKey;
    };
    // Refuses a second skin for the same block in the same group. The record must not be in this
    // list yet, or it would match itself.
    return std::ranges::none_of(DataManager::Instance().GetDataInfoList<msDataInfoBlockSkinInfo>(), isRival);
}

bool msDataInfoBlockSkinInfo::DoAfterLoad() {
    DataManager::Instance().AddBlockSkinInfo(*this);
    return true;
}

void msDataInfoAbilityInfo::Declare(Columns& columns) {
    columns.Add("E_Ability_Type", Ability_Type);
    columns.Add("AbilityDetailGroup", AbilityDetailGroup);
    columns.Add("Itemkey", ItemKey);
}

void msDataInfoAbilityDetailInfo::Declare(Columns& columns) {
    columns.Add("AbilityDetailGroup", AbilityDetailGroup);
    columns.Add("E_Invoke_Type", InvokeType);
    columns.Add("InvokeRate", InvokeRate);
    columns.Add("BlockInfoKey_01", BlockInfoKey1);
    columns.Add("MinValue_01", _minValue1);
    columns.Add("MaxValue_01", _maxValue1);
    columns.Add("BlockInfoKey_02", BlockInfoKey2);
    columns.Add("MinValue_02", _minValue2);
    columns.Add("MaxValue_02", _maxValue2);
}

bool msDataInfoAbilityDetailInfo::Accept(const msDataSheet&) {
    // Guarantees the ordered bounds that DrawBetween needs, and runs before registration so that a
    // refused row is not registered. Equal bounds pass: 4 and 4 give 4 at each draw.
    if (_minValue1 > _maxValue1 || _minValue2 > _maxValue2) return false;
    DataManager::Instance().AddAbilityDetailInfo(*this);
    return true;
}

int msDataInfoAbilityDetailInfo::Value1() const {
    return DrawBetween(_minValue1, _maxValue1);
}

int msDataInfoAbilityDetailInfo::Value2() const {
    return DrawBetween(_minValue2, _maxValue2);
}

}  // namespace mivo
