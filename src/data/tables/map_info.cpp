/*
 * Reads a map's general columns and then its phases, whose grids and lists are packed into text
 * cells. Accept needs the declared fields filled first, as it parses the block groups and uses
 * PhaseCount to find the numbered phase columns. Each phase is parsed and then measured against
 * the map's size, and one bad phase refuses the whole map before it reaches DataManager.
 */
#include "data/tables/map_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.h"
#include "data/data_manager.h"
#include "data/sheet/cell_text.h"

namespace mivo {
namespace {

/// The ring adds a cell on each side of the playing field.
constexpr int Ring = 2;

bool AppendNumbers(const std::vector<std::string_view>& pieces, std::vector<int>& numbers) {
    for (const std::string_view piece : pieces) {
        const std::optional<int> number = ParseCellInt(piece);
        // Numbers before the bad piece stay in the list, so a caller must discard it on failure.
        if (!number) return false;
        numbers.push_back(*number);
    }
    return true;
}

/// "[3.5.7]"; the brackets are optional.
bool ParseList(std::string text, std::vector<int>& list) {
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    return AppendNumbers(Split(text, '.'), list);
}

/// "[[0.0.0][0.3.0]]": a closing bracket ends a row.
bool ParseGrid(std::string text, std::vector<std::vector<int>>& grid) {
    // Strips the quotes together with the outer brackets; otherwise a quote would cling to the
    // first number. The text "[[0.0.0][0.3.0]]" in quotes becomes 0.0.0]0.3.0] after the next
    // line, which splits into two rows and an empty piece.
    text = ReplaceAll(ReplaceAll(text, "\"[", ""), "]\"", "");
    std::erase(text, '[');
    for (const std::string_view piece : Split(text, ']')) {
        std::vector<std::string_view> cells = Split(piece, '.');
        std::erase(cells, std::string_view());
        // The row is created only when there are cells, so empty pieces leave no empty rows
        // behind.
        if (!cells.empty() && !AppendNumbers(cells, grid.emplace_back())) return false;
    }
    return true;
}

}  // namespace

void msDataInfoMapInfo::Declare(Columns& columns) {
    columns.Add("TimeLimit", TimeLimit);
    columns.Add("Difficulty", Difficulty);
    columns.Add("Map_Width", Map_width);
    columns.Add("Map_Height", Map_height);
    columns.Add("PhaseCount", PhaseCount);
    columns.Add("BlockGroups", _blockGroups);
    columns.Add("E_Mode_Type", Mode_Type);
    columns.Add("E_Clear_Type", Clear_Type);
}

bool msDataInfoMapInfo::Accept(const msDataSheet& sheet) {
    if (!ParseList(_blockGroups, ListBlockGroup)) return false;
    for (int number = 1; number <= PhaseCount; ++number) {
        if (!LoadPhase(sheet, number)) return false;
    }
    DataManager::Instance().AddMapInfo(*this);
    return true;
}

bool msDataInfoMapInfo::LoadPhase(const msDataSheet& sheet, int number) {
    const auto read = [&](std::string_view column, auto& field) {
        // Phase 2 reads columns such as P2_Blocks and P2_Pairs.
        return sheet.GetData(fmt::format("P{}_{}", number, column), field);
    };
    std::string blocks;
    if (!read("Blocks", blocks)) return false;
    // An unused phase is skipped but its number is not reused, so the list can hold phases 1 and
    // 3. Look phases up with GetPhaseData, not by index.
    if (blocks.empty()) return true;

    MapInfo_Phase& phase = ListMapPhase.emplace_back();
    phase.Phase = number;
    std::string justify;
    // The order matters: the grid and the optional justify list must be parsed before Fits
    // measures them.
    return read("Pairs", phase.Pairs) && read("TopBushed", phase.IsTopBushed) &&
           read("BottomBushed", phase.IsBottomBushed) && read("LeftBushed", phase.IsLeftBushed) &&
           read("RightBushed", phase.IsRightBushed) && read("JustifyBlocks", justify) &&
           read("MoveBlockRow", phase.IsMoveBlockRow) && ParseGrid(blocks, phase.ListMapInfo) &&
           (justify.empty() || ParseList(justify, phase.ListJustifyBlock)) && Fits(phase);
}

bool msDataInfoMapInfo::Fits(const MapInfo_Phase& phase) const {
    // std::ssize is signed, so a row shorter than the ring gives a negative number instead of
    // wrapping. A Map_width of 7 needs rows of 9 cells.
    const auto rowFits = [this](const std::vector<int>& row) { return std::ssize(row) - Ring == Map_width; };
    return Map_width > 0 && Map_height > 0 && std::ssize(phase.ListMapInfo) - Ring == Map_height &&
           std::ranges::all_of(phase.ListMapInfo, rowFits) &&
           (phase.ListJustifyBlock.empty() || std::ssize(phase.ListJustifyBlock) == Map_height) &&
           phase.BoardWidth(Map_width) <= MaxBoardWidth && phase.BoardHeight(Map_height) <= MaxBoardHeight;
}

const MapInfo_Phase* msDataInfoMapInfo::GetPhaseData(int phase) const {
    const auto found = std::ranges::find(ListMapPhase, phase, &MapInfo_Phase::Phase);
    return found == ListMapPhase.end() ? nullptr : &*found;
}

bool msDataInfoMapInfo::CheckData() {
    Map_width = Map_height = 0;
    if (ListMapPhase.empty()) return true;
    // The last phase sets the size, 9 cells giving a width of 7. Its grid must have a row, which
    // Fits ensures for phases read from a sheet.
    const auto& grid = ListMapPhase.back().ListMapInfo;
    Map_width = static_cast<int>(grid.front().size()) - Ring;
    Map_height = static_cast<int>(grid.size()) - Ring;
    return true;
}

bool msDataInfoMapInfo::DoAfterLoad() {
    // The list must not be empty here, since front() on an empty container is undefined.
    Rows<msDataInfoMapInfo>& maps = DataManager::Instance().Dic_mapInfo;
    // Every map is asked; one sort is enough.
    if (maps.front() == this) std::ranges::sort(maps, {}, &msDataInfoBase::Key);
    return true;
}

}  // namespace mivo
