/*
 * Builds the cells of a phase from its map, then derives the board's scale and each cell's share
 * of a goal from them. LayOutPhase deals the faces; the other two read its finished cells.
 */
#include "puzzle/rules/phase_layout.h"

#include <algorithm>

namespace mivo {

Grid<BlockInfo> LayOutPhase(const msDataInfoMapInfo& map, const MapInfo_Phase& phase,
                            std::span<const msDataInfoBlockInfo* const> faces) {
    Grid<BlockInfo> cells(phase.BoardWidth(map.Map_width), phase.BoardHeight(map.Map_height));
    size_t dealt = 0;
    for (int y = 0; y < cells.Height(); ++y) {
        for (int x = 0; x < cells.Width(); ++x) {
            BlockInfo& cell = cells[{x, y}];
            // A closed top or left side skips the map's first row or column, as the flag adds 1 to
            // the index.
            cell.SetBlockDataInfo(phase.ListMapInfo[y + phase.IsTopBushed][x + phase.IsLeftBushed], x, y);
            const bool isCover = cell.Type() == E_Block_Type::Question || cell.Type() == E_Block_Type::Blink;
            if (!isCover && cell.Key() != block_keys::DealtFace) continue;
            // The cover must be saved before the face overwrites it on the next line.
            if (isCover && !faces.empty()) cell.Sub_BlockInfoData = cell.BlockInfoData;
            // Three faces are dealt as 0, 0, 1, 1, 2, 2, 0, 0.
            cell.BlockInfoData = faces.empty() ? nullptr : faces[dealt++ / 2 % faces.size()];
        }
    }
    return cells;
}

float BoardScale(const Grid<BlockInfo>& cells, const MapInfo_Phase& phase) {
    const int width = cells.Width();
    if (phase.IsTopBushed && phase.IsBottomBushed && phase.IsLeftBushed && phase.IsRightBushed) {
        return width < 10 ? 1.1f : 1.f;
    }
    // True when the two outer columns on either side are blank: at width 12, blocks lie in columns
    // 2 to 9.
    const bool hasWideMargins = std::ranges::all_of(cells, [&](const BlockInfo& cell) {
        return IsBlankBlock(cell) || (cell.IndexX >= 2 && cell.IndexX < width - 2);
    });
    if (hasWideMargins) return 1.15f;
    return width < 12 ? 1.f : 0.95f;
}

int GoalShare(const BlockInfo& cell, E_Clear_Type goal) {
    switch (goal) {
        case E_Clear_Type::Normal: return cell.Type() < E_Block_Type::Obstacle;
        case E_Clear_Type::Totem: return cell.Type() == E_Block_Type::Totem;
        // The key's distance above the base is the share, so base + 3 counts as 3.
        case E_Clear_Type::Viror: return cell.Type() == E_Block_Type::Viror ? cell.Key() - block_keys::VirorBase : 0;
        case E_Clear_Type::Balloon: return cell.Type() == E_Block_Type::Balloon;
        default: return 0;
    }
}

}  // namespace mivo
