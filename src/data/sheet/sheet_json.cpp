/*
 * Turns a parsed JSON object into a sheet, going from sheet to row to cell. Each level returns
 * failure to the one above, so a single malformed cell discards the whole sheet, including the
 * rows already read. The helpers add straight into the shared sheet and rely on its rule that the
 * first column and the first cell win.
 */
#include "data/sheet/sheet_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/game_enums.h"
#include "data/sheet/cell_text.h"

namespace mivo {
namespace {

using nlohmann::json;

std::optional<int> MemberInt(const json& object, std::string_view member) {
    return ParseCellInt(MemberText(object, member).value_or(""));
}

std::string ServiceTypeText(int number) {
    const std::optional<E_SERVICE_TYPE> type = EnumFromInt<E_SERVICE_TYPE>(number);
    return type ? std::string(EnumName(*type)) : std::to_string(number);
}

bool ReadCell(const json& cell, int key, msDataSheet& sheet) {
    const std::optional<std::string> name = MemberText(cell, "columnName");
    const std::optional<int> type = MemberInt(cell, "datatype");
    if (!name || !type) return false;

    // For a known name this returns the existing column, so a later cell's own datatype must be a
    // number but does not change how its text is parsed.
    msDataColum& column = sheet.AddColum({*name, EnumFromInt<E_DATA_TYPE>(*type).value_or(E_DATA_TYPE::NONE)});
    // The cell is skipped without looking at its data, though the empty column stays in the sheet.
    if (column.m_DataType == E_DATA_TYPE::NONE) return true;

    const std::optional<std::string> text = MemberText(cell, "data");
    std::optional<msDataElement::Value> value = text ? ParseCell(column.m_DataType, *text) : std::nullopt;
    if (!value) return false;
    // Removes double quotes inside the text as well as around it.
    if (auto* stored = std::get_if<std::string>(&*value)) std::erase(*stored, '"');
    column.AddData({key, std::move(*value)});
    return true;
}

bool ReadRow(const json& row, msDataSheet& sheet) {
    const std::optional<int> key = MemberInt(row, "key");
    const std::optional<int> serviceType = MemberInt(row, "servicetype");
    if (!key || !serviceType) return false;
    // Added before the row's elements, so this becomes the sheet's first column and supplies the
    // rows that Begin walks; a row without elements is still visited.
    sheet.AddColum({"servicetype", E_DATA_TYPE::STRING}).AddData({*key, ServiceTypeText(*serviceType)});
    sheet.AddColum({"key", E_DATA_TYPE::INT}).AddData({*key, *key});

    const auto cells = row.find("element");
    if (cells == row.end() || cells->is_null()) return true;
    return cells->is_array() &&
           std::all_of(cells->begin(), cells->end(), [&](const json& cell) { return ReadCell(cell, *key, sheet); });
}

}  // namespace

std::optional<msDataSheet> ReadSheetJson(const json& object) {
    const std::optional<std::string> name = MemberText(object, "name");
    const auto rows = object.find("field");
    if (!name || rows == object.end() || !rows->is_array()) return std::nullopt;

    msDataSheet sheet(*name);
    for (const json& row : *rows) {
        if (!ReadRow(row, sheet)) return std::nullopt;
    }
    return sheet;
}

}  // namespace mivo
