/*
 * Takes a table from its CSV file to the JSON of the game data. ReadSheet compares the header with
 * the declared columns, then checks keys and cells and keeps the rows as text. ToGameData later
 * writes the rows of all sheets and converts only the key and the service type. It relies on those
 * checks, so it should run only when the report has no errors.
 */
#include "pack/game_data/sheet_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "data/sheet/cell_text.h"

namespace mivo::pack {
namespace {

using nlohmann::json;

bool CheckHeader(const Csv& csv, const std::vector<ColumnSpec>& declared, Report& report) {
    // One set serves three checks: a column that cannot be erased is unknown or repeated, and what
    // remains was never given.
    std::set<std::string> missing = {"key"};
    for (const ColumnSpec& column : declared) missing.insert(column.name);
    for (const std::string& column : csv.columns) {
        // These two may be left out. A "note" is never packed, since RowJson writes only declared
        // columns.
        if (!missing.erase(column) && column != "servicetype" && column != "note") {
            report.Error(csv.header, fmt::format("unknown or repeated column \"{}\"", column));
        }
    }
    for (const std::string& column : missing) report.Error(csv.header, fmt::format("no column \"{}\"", column));
    // An unknown column is reported but does not stop the rows from being checked; a missing one
    // does.
    return missing.empty();
}

void CheckCell(const CsvRow& row, const ColumnSpec& column, Report& report) {
    const std::string& text = row[column.name];
    if (!ParseCell(column.type, text)) {
        report.Error(row.where, fmt::format("{}: \"{}\" is no {}", column.name, text, EnumName(column.type)));
    }
    if (column.members.empty()) return;
    // "Count" is refused even where the enum lists it as a member.
    if (text == "Count" || std::ranges::find(column.members, text, &EnumMember::name) == column.members.end()) {
        report.Error(row.where, fmt::format("{}: there is no member \"{}\"", column.name, text));
    }
}

json RowJson(const CsvRow& row, const std::vector<ColumnSpec>& columns) {
    json cells = json::array();
    for (const ColumnSpec& column : columns) {
        if (!row.cells.contains(column.name)) continue;
        cells.push_back({{"columnName", column.name}, {"datatype", column.type}, {"data", row[column.name]}});
    }
    // A row without a service type is packed as DEV.
    const auto serviceType = ParseEnum<E_SERVICE_TYPE>(row["servicetype"]).value_or(E_SERVICE_TYPE::DEV);
    // value() throws when the key is no number.
    return {{"key", ParseCellInt(row["key"]).value()}, {"servicetype", serviceType}, {"element", std::move(cells)}};
}

}  // namespace

SheetSource ReadSheet(const SourceFile& file, E_DATAINFO_TYPE table, Report& report) {
    Csv csv = ReadCsv(file, report);
    SheetSource sheet{file.At(), DeclaredColumns(table), {}};
    // The sheet keeps its columns but has no rows, which spares an error for each cell of a
    // missing column.
    if (!CheckHeader(csv, sheet.columns, report)) return sheet;

    // With 0 taken from the start and unreadable keys read as 0, a single failed insert covers a
    // zero, a bad number and a duplicate.
    std::set<int> keys = {0};
    for (const CsvRow& row : csv.rows) {
        if (!keys.insert(ParseCellInt(row["key"]).value_or(0)).second) {
            report.Error(row.where, fmt::format("the key \"{}\" is 0, no number, or taken", row["key"]));
        }
        for (const ColumnSpec& column : sheet.columns) CheckCell(row, column, report);
        if (row["servicetype"].empty()) continue;
        CheckCell(row, {"servicetype", E_DATA_TYPE::STRING, EnumMembers<E_SERVICE_TYPE>()}, report);
    }
    // Rows with mistakes are kept as well; only the report tells that they are bad.
    sheet.rows = std::move(csv.rows);
    return sheet;
}

json ToGameData(const SheetSources& sheets) {
    json data = json::array();
    for (const auto& [table, sheet] : sheets) {
        json rows = json::array();
        for (const CsvRow& row : sheet.rows) rows.push_back(RowJson(row, sheet.columns));
        data.push_back({{"name", EnumName(table)}, {"field", std::move(rows)}});
    }
    return data;
}

}  // namespace mivo::pack
