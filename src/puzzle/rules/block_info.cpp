/*
 * Turns block keys into pointers to rows of the block table, for a cell's kind and its sub kind
 * alike; the blank key gives null without a lookup.
 */
#include "puzzle/rules/block_info.h"

#include "data/data_manager.h"

namespace mivo {
namespace {

const msDataInfoBlockInfo* KindOf(int key) {
    return key == block_keys::Blank ? nullptr : DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(key);
}

}  // namespace

void BlockInfo::SetBlockDataInfo(int block_key) {
    BlockInfoData = KindOf(block_key);
}

void BlockInfo::SetBlockDataInfo(int block_key, int x, int y) {
    SetBlockIndex(x, y);
    SetBlockDataInfo(block_key);
}

void BlockInfo::SetSubBlock(int key) {
    Sub_BlockInfoData = KindOf(key);
}

}  // namespace mivo
