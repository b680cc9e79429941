// Makes the game-data file from the sheets and the stages, and proves it with the game's own loader.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/compression.h"
#include "base/strings.h"
#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/sheet/cell_text.h"
#include "pack/game_data/checks.h"

namespace mivo::pack {
namespace {

/// Where each phase has blocks: two stages that agree on it are one stage told twice, whatever their gimmicks.
void CheckGridsDiffer(const std::vector<StagePicture>& stages, Report& report) {
    // Maps each shape to the first stage that has it. The stages come sorted, so if 3, 7 and 9
    // agree, 7 and 9 are both reported as the grid of stage 3.
    std::map<std::vector<std::vector<bool>>, int> shapes;
    for (const StagePicture& stage : stages) {
        std::vector<std::vector<bool>> shape;
        // The empty row after each phase keeps the borders apart: two phases of four rows don't
        // equal one phase of eight.
        for (const PhasePicture& picture : stage.phases) {
            for (const std::vector<int>& row : picture.phase.ListMapInfo) {
                std::vector<bool>& filled = shape.emplace_back();
                for (const int key : row) filled.push_back(key != block_keys::Blank);
            }
            shape.emplace_back();  // Between phases.
        }
        const auto [first, isNew] = shapes.emplace(std::move(shape), stage.number);
        if (!isNew) report.Error(stage.where, fmt::format("this grid is that of stage {}", first->second));
    }
}

std::vector<StagePicture> ReadStages(const std::vector<SourceFile>& files, Report& report) {
    std::vector<StagePicture> stages;
    for (const SourceFile& file : files) {
        if (std::optional<StagePicture> stage = ReadStage(file, report)) stages.push_back(std::move(*stage));
    }
    // A file that couldn't be read would leave a gap in the numbers, so order and grids are judged
    // only when all were read.
    if (stages.size() != files.size()) return stages;

    std::ranges::stable_sort(stages, {}, &StagePicture::number);
    for (int expected = 1; const StagePicture& stage : stages) {
        if (stage.number != expected) report.Error(stage.where, fmt::format("stage {} should come here", expected));
        // Going on from the number found reports a gap once: for 1, 2, 4, 5 only stage 4 is
        // reported, with 3 expected. A second stage 2 is reported too, as 3 was due.
        expected = stage.number + 1;
    }
    CheckGridsDiffer(stages, report);
    return stages;
}

SheetSources ReadSheets(std::vector<SourceFile> files, size_t lastStage, Report& report) {
    SheetSources sheets;
    for (SourceFile& file : files) {
        // Count stands for "no such table", so a file named Count is refused along with unknown
        // names. MapInfo is refused because PackGameData makes that sheet from the stages, and a
        // table already read because the second file would replace the first.
        const auto table = ParseEnum<E_DATAINFO_TYPE>(file.Name()).value_or(E_DATAINFO_TYPE::Count);
        if (table == E_DATAINFO_TYPE::Count || table == E_DATAINFO_TYPE::MapInfo || sheets.contains(table)) {
            report.Error(file.At(), "no table takes a sheet of this name");
            continue;
        }
        // Done on the raw text, before the cells are parsed: with 120 stage files, {last_stage}
        // becomes 120. The count equals the last number only because ReadStages demands 1, 2, 3
        // and so on.
        file.text = ReplaceAll(file.text, "{last_stage}", std::to_string(lastStage));
        sheets[table] = ReadSheet(file, table, report);
    }
    return sheets;
}

void CheckAllPresent(const SheetSources& sheets, const Path& folder, Report& report) {
    for (const E_DATAINFO_TYPE table : EnumValues<E_DATAINFO_TYPE>()) {
        if (table == E_DATAINFO_TYPE::Count || sheets.contains(table)) continue;
        report.Error({folder / fmt::format("{}.csv", EnumName(table))}, "this sheet is missing");
    }
}

/// The place of the row that the loader refused.
Where FailedRow(const SheetSources& sheets, const DataManager& data) {
    // Call only after LoadAtOnce has failed: the first word of its error text must name a table in
    // sheets, or value() or at() throws. If no row has the key, the sheet itself is the place.
    const SheetSource& sheet = sheets.at(ParseEnum<E_DATAINFO_TYPE>(Words(data.Load_Bin_errStr).front()).value());
    for (const CsvRow& row : sheet.rows) {
        if (ParseCellInt(row["key"]) == data.FailedRowKey) return row.where;
    }
    return sheet.where;
}

void Publish(const SheetSources& sheets, const std::vector<StagePicture>& stages, Context& context) {
    const nlohmann::json gameData = ToGameData(sheets);
    // The loaded singleton outlives this step: PackTutorials looks up items and rewards in it
    // during the Check phase.
    DataManager& data = DataManager::Instance();
    if (!data.LoadAtOnce(gameData)) {
        return context.Error(FailedRow(sheets, data),
                             "the game refuses this row: a second skin for a block, or a minimum above its maximum?");
    }
    CheckSheets(sheets, data, context);
    for (const StagePicture& stage : stages) CheckStage(stage, data, context.report);

    // The device encodes the outer layer again for its cache, and must arrive at the size in the bundle list.
    const std::string text = gameData.dump();
    context.outputs.AddDataFile("GameData_Client.compress",
                                context.cache.Get("game-data-1", {text}, [&] { return LzmaEncode(LzmaEncode(text)); }));
}

void PackGameData(Context& context) {
    const std::vector<SourceFile> sheetFiles = context.Files("sheets", ".csv");
    if (sheetFiles.empty()) return;
    const std::vector<SourceFile> stageFiles = context.Files("stages", ".stage");

    // Only mistakes added by this step hold back Publish, as those of earlier steps are in this
    // count already: 4 lines before and 4 after let it run.
    const size_t earlierMistakes = context.report.Lines().size();
    const std::vector<StagePicture> stages = ReadStages(stageFiles, context.report);
    SheetSources sheets = ReadSheets(sheetFiles, stageFiles.size(), context.report);
    // Must come before CheckAllPresent, which would otherwise report MapInfo as a missing sheet.
    sheets[E_DATAINFO_TYPE::MapInfo] = ToSheet(stages);
    CheckAllPresent(sheets, sheetFiles.front().path.parent_path(), context.report);
    // What the rows mean is judged only once their form is right.
    if (context.report.Lines().size() == earlierMistakes) Publish(sheets, stages, context);
}

}  // namespace

MIVO_PACK_STEP(Make, PackGameData);

}  // namespace mivo::pack
