// From a phase of a stage map to the cells of its board, and what those cells add up to.
#pragma once

#include <span>

#include "puzzle/rules/block_info.h"

namespace mivo {

/// The board before its first shuffle. The cells that need a face get them two by two, round and round; they stay
/// blank when there are no faces.
Grid<BlockInfo> LayOutPhase(const msDataInfoMapInfo& map, const MapInfo_Phase& phase,
                            std::span<const msDataInfoBlockInfo* const> faces);

/// Narrow boards are drawn larger, and the widest a little smaller.
float BoardScale(const Grid<BlockInfo>& cells, const MapInfo_Phase& phase);

/// How much of a goal one cell stands for.
int GoalShare(const BlockInfo& cell, E_Clear_Type goal);

}  // namespace mivo
