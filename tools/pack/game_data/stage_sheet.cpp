// From stage pictures to rows of the MapInfo sheet.
#include <fmt/ranges.h>

#include <algorithm>

#include "pack/game_data/stage_picture.h"

namespace mivo::pack {
namespace {

// An empty list leaves the cell empty instead of writing "[]"; the numbers 1, 2 and 3 become
// "[1.2.3]".
std::string ListText(const std::vector<int>& numbers) {
    return numbers.empty() ? "" : fmt::format("[{}]", fmt::join(numbers, "."));
}

/// The field within its ring of blanks.
std::string GridText(const std::vector<std::vector<int>>& field) {
    // A row of zeros, two cells wider than the field for the left and right edges. The field must
    // have at least one row, since its width is read from the first.
    const std::string ringRow = ListText(std::vector<int>(field.front().size() + 2));
    std::string text = "[" + ringRow;
    for (const std::vector<int>& row : field) text += fmt::format("[0.{}.0]", fmt::join(row, "."));
    return text + ringRow + "]";
}

void AddPhase(const MapInfo_Phase& phase, int number, CsvRow& row, std::vector<ColumnSpec>& columns) {
    const auto add = [&](std::string_view column, E_DATA_TYPE type, const auto& value) {
        const std::string name = fmt::format("P{}_{}", number, column);
        // The column list is shared by all the stages, so a column is added only when no earlier
        // phase or declaration has brought it in. A stage with fewer phases simply has no cell for
        // the later columns.
        if (std::ranges::count(columns, name, &ColumnSpec::name) == 0) columns.push_back({name, type});
        row.cells[name] = fmt::to_string(value);
    };
    add("Blocks", E_DATA_TYPE::STRING, GridText(phase.ListMapInfo));
    add("Pairs", E_DATA_TYPE::INT, phase.Pairs);
    add("TopBushed", E_DATA_TYPE::BOOL, phase.IsTopBushed);
    add("BottomBushed", E_DATA_TYPE::BOOL, phase.IsBottomBushed);
    add("LeftBushed", E_DATA_TYPE::BOOL, phase.IsLeftBushed);
    add("RightBushed", E_DATA_TYPE::BOOL, phase.IsRightBushed);
    add("JustifyBlocks", E_DATA_TYPE::STRING, ListText(phase.ListJustifyBlock));
    add("MoveBlockRow", E_DATA_TYPE::BOOL, phase.IsMoveBlockRow);
}

// Holds the cells that belong to the stage as a whole; AddPhase adds the rest. Width and height
// come from the first phase and leave out the ring, and a stage without phases makes them throw.
CsvRow StageRow(const StagePicture& stage) {
    return {stage.where,
            {{"key", std::to_string(stage.number)},
             {"TimeLimit", std::to_string(stage.seconds)},
             {"Difficulty", std::to_string(stage.openPairs)},
             {"Map_Width", std::to_string(stage.Width())},
             {"Map_Height", std::to_string(stage.Height())},
             {"PhaseCount", std::to_string(stage.phases.size())},
             {"BlockGroups", ListText(stage.groups)},
             {"E_Mode_Type", std::string(EnumName(stage.mode))},
             {"E_Clear_Type", std::string(EnumName(stage.goal))}}};
}

}  // namespace

SheetSource ToSheet(const std::vector<StagePicture>& stages) {
    SheetSource sheet{{}, DeclaredColumns(E_DATAINFO_TYPE::MapInfo), {}};
    for (const StagePicture& stage : stages) {
        // The reference stays good while the phases are added, because AddPhase grows the columns
        // and this row's cells but not the list of rows.
        CsvRow& row = sheet.rows.emplace_back(StageRow(stage));
        int number = 0;
        for (const PhasePicture& picture : stage.phases) AddPhase(picture.phase, ++number, row, sheet.columns);
    }
    return sheet;
}

}  // namespace mivo::pack
