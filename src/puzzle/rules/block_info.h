// What a cell holds, and the questions that all board code asks about it.
#pragma once

#include "data/fixed_keys.h"
#include "data/tables/block_tables.h"
#include "puzzle/rules/cells.h"

namespace mivo {

struct BlockInfo {
    int IndexX = 0;
    int IndexY = 0;
    /// The kind that is shown and matched; null in a blank cell.
    const msDataInfoBlockInfo* BlockInfoData = nullptr;
    /// The question or blink kind that hides the face, if any.
    const msDataInfoBlockInfo* Sub_BlockInfoData = nullptr;

    Cell Index() const { return {IndexX, IndexY}; }
    int Key() const { return BlockInfoData ? BlockInfoData->Key : 0; }
    int Sub_Key() const { return Sub_BlockInfoData ? Sub_BlockInfoData->Key : 0; }
    bool IsClearable() const { return BlockInfoData && BlockInfoData->IsClearable; }
    E_Block_Type Type() const { return BlockInfoData ? BlockInfoData->BlockType : E_Block_Type::None; }
    int Order() const { return BlockInfoData ? BlockInfoData->Order : 0; }
    int AbilityKey() const { return BlockInfoData ? BlockInfoData->AbilityInfo_key : 0; }

    /// Key 0, like a key without a row, leaves no kind.
    void SetBlockDataInfo(int block_key);
    void SetBlockDataInfo(int block_key, int x, int y);
    void SetSubBlock(int key);
    void SetBlockIndex(int x, int y) { IndexX = x, IndexY = y; }
    void Reset() { *this = {}; }
};

inline namespace BlockEqualExtensions {

/// The kind or the sub kind has the type. With `first`, a cell that has a sub kind counts as that alone.
inline bool IsCorrectType(const BlockInfo& info, E_Block_Type type, bool first = false) {
    if (!info.BlockInfoData) return false;
    if (info.Sub_BlockInfoData && info.Sub_BlockInfoData->BlockType == type) return true;
    return !(first && info.Sub_BlockInfoData) && info.Type() == type;
}

inline bool IsBlankBlock(const BlockInfo& info) {
    return info.Key() == block_keys::Blank;
}

/// A path may pass the cell.
inline bool IsAbleSearch(const BlockInfo& info) {
    return IsBlankBlock(info) || info.Key() == block_keys::Passable;
}

inline bool IsAbleShuffle(const BlockInfo& info, bool first) {
    return info.IsClearable() && IsCorrectType(info, E_Block_Type::Normal, first);
}

/// What items go for before anything else.
inline bool IsPlainTarget(const BlockInfo& info) {
    return IsCorrectType(info, E_Block_Type::Normal) || IsCorrectType(info, E_Block_Type::Number);
}

inline bool IsMatchBlocks(const BlockInfo& a, const BlockInfo& b) {
    return a.BlockInfoData && b.BlockInfoData && a.BlockInfoData->MatchGroup == b.BlockInfoData->MatchGroup &&
           a.Order() == b.Order();
}

inline bool IsSameBlocksForIndex(const BlockInfo& a, const BlockInfo& b) {
    return a.Index() == b.Index();
}

inline bool IsSameBlocks(const BlockInfo& a, const BlockInfo& b) {
    return IsMatchBlocks(a, b) && IsSameBlocksForIndex(a, b);
}

}  // namespace BlockEqualExtensions
}  // namespace mivo
