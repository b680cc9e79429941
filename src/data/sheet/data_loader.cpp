/*
 * Reads text resources into sheets named after their file, or into containers that the caller
 * passes in. LoadText chooses the JSON or the tab-separated reader by the file name. Both readers
 * build a complete sheet first and add it only once the last row has been read, so a bad row
 * leaves no half-filled sheet behind. The column types come from the second line of a
 * tab-separated file, while JSON members are kept as strings beside an integer key.
 */
#include "data/sheet/data_loader.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/strings.h"
#include "core/resources/resource_manager.h"
#include "core/util/string_expension.h"
#include "data/sheet/cell_text.h"

namespace mivo {
namespace {

constexpr std::string_view KeyColumn = "Key";

/// The lines that are not empty.
std::vector<std::string> Lines(std::string_view text) {
    // A "\r\n" turns into two line breaks, and the empty line between them is dropped below, so
    // the different line endings give the same result.
    const std::string unified = ReplaceAll(text, "\r", "\n");
    std::vector<std::string> lines;
    for (const std::string_view line : Split(unified, '\n')) {
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    string_Expension::ReadSubStringByTab(line, cells);
    return cells;
}

bool ReadFlatRow(const nlohmann::json& row, msDataSheet& sheet) {
    // The key may be written as 7 or "7". A missing key becomes an empty text, which is no
    // integer, and so fails the row just as 0 does.
    const std::optional<int> key = ParseCellInt(MemberText(row, KeyColumn).value_or(""));
    if (!key || *key == 0) return false;
    sheet.AddColum({std::string(KeyColumn), E_DATA_TYPE::INT}).AddData({*key, *key});
    for (const auto& member : row.items()) {
        const std::optional<std::string> text = MemberText(row, member.key());
        // A single null or nested member fails the row, and with it the whole file.
        if (!text) return false;
        sheet.AddColum({member.key(), E_DATA_TYPE::STRING}).AddData({*key, *text});
    }
    return true;
}

bool ReadTabRow(std::string_view line, std::vector<msDataColum>& columns) {
    const std::vector<std::string> cells = Cells(line);
    // A row may be shorter than the header, and the columns it does not reach get no element for
    // it. Extra cells have no column to go to, so they fail the row.
    if (cells.size() > columns.size()) return false;
    int key = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        msDataColum& column = columns[i];
        // Cells of an untyped column are not parsed, so they may hold anything.
        if (column.m_DataType == E_DATA_TYPE::NONE) continue;
        std::optional<msDataElement::Value> value = ParseCell(column.m_DataType, cells[i]);
        if (!value) return false;
        // The key applies from this cell on, so the Key column must come before the other typed
        // ones. Cells to its left would be stored under key 0 in row after row, and a repeated key
        // makes AddData fail.
        if (column.m_DataType == E_DATA_TYPE::INT && column.m_strName == KeyColumn) key = std::get<int>(*value);
        if (!column.AddData({key, std::move(*value)})) return false;
    }
    return true;
}

std::optional<msDataSheet> ReadTabSheet(const std::string& name, std::string_view text) {
    const std::vector<std::string> lines = Lines(text);
    std::vector<msDataColum> columns;
    if (!lines.empty()) {
        // STRING stands for the columns that a shorter type line does not reach.
        for (std::string& column : Cells(lines[0])) columns.emplace_back(std::move(column), E_DATA_TYPE::STRING);
    }
    const std::vector<std::string> types = lines.size() > 1 ? Cells(lines[1]) : std::vector<std::string>();
    if (types.size() > columns.size()) return std::nullopt;
    // An unknown type word gives NONE, which takes the column out of the sheet.
    for (size_t i = 0; i < types.size(); ++i) columns[i].m_DataType = msDataLoader::GetDataType(types[i]);

    // Data starts at the third line that is not empty, after the names and the types.
    for (size_t i = 2; i < lines.size(); ++i) {
        if (!ReadTabRow(lines[i], columns)) return std::nullopt;
    }
    msDataSheet sheet(name);
    for (msDataColum& column : columns) {
        // Untyped columns are dropped only now, because ReadTabRow matches cells to columns by
        // position and needs them in place.
        if (column.m_DataType != E_DATA_TYPE::NONE) sheet.AddColum(std::move(column));
    }
    return sheet;
}

void ReportLoadError(std::string_view description, std::string_view fileName) {
    LogWarning("Data Load Error - {}({})", description, fileName);
}

}  // namespace

msDataSheet* msDataLoader::FindSheet(std::string_view name) {
    const auto found = _DataList.find(name);
    return found == _DataList.end() ? nullptr : &found->second;
}

bool msDataLoader::AddDataSheet(msDataSheet sheet) {
    // The name is copied out first because the sheet is moved in the next line. If the name is
    // already taken, the sheet that is there stays and the result is false.
    const std::string name = sheet.m_strName;
    return _DataList.try_emplace(name, std::move(sheet)).second;
}

void msDataLoader::DeleteDataSheet(std::string_view name) {
    _DataList.erase(std::string(name));
}

bool msDataLoader::LoadText(const std::string& fileName) {
    const std::string text = ResourceManager::Instance().LoadText(fileName);
    // The result tells only whether there was any text. A file that cannot be read as a sheet is
    // logged, and still gives true.
    if (text.empty()) return false;
    // The word may stand anywhere in the name, not just at its end.
    if (fileName.find("json") != std::string::npos) {
        LoadTextToJson(fileName, text);
    } else {
        LoadText_String(fileName, text);
    }
    return true;
}

void msDataLoader::LoadTextToJson(const std::string& fileName, std::string_view text) {
    Clear();
    // With exceptions turned off, a syntax error gives a discarded value. That is no array either,
    // so the check below covers both cases.
    const auto rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array()) return ReportLoadError("not a JSON array", fileName);

    msDataSheet sheet(fileName);
    for (const nlohmann::json& row : rows) {
        if (!ReadFlatRow(row, sheet)) return ReportLoadError("a row is not a flat object with a key", fileName);
    }
    AddDataSheet(std::move(sheet));
}

void msDataLoader::LoadText_String(const std::string& fileName, std::string_view text) {
    Clear();
    std::optional<msDataSheet> sheet = ReadTabSheet(fileName, text);
    if (!sheet) return ReportLoadError("a row does not fit the columns, or repeats a key", fileName);
    AddDataSheet(std::move(*sheet));
}

// Fills `values` with texts under the hash of their key, skipping lines that start with ";". It
// stops at the first bad line and describes it in `error`; the entries read before it stay in
// `values`.
bool msDataLoader::LoadText_String(std::string_view text, std::map<int, std::string>& values,
                                   const std::string& fileName, std::string& error) {
    Clear();
    values.clear();
    for (const std::string& line : Lines(text)) {
        if (line.starts_with(';')) continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            error = fmt::format("데이터 에러: LoadText(Not found Tab!) : {}({})", fileName, line);
            return false;
        }
        // Only the first tab separates; later ones are removed from the value. "greet", a tab,
        // "Hello", a tab and "you" give "Helloyou" under the hash of "greet".
        const std::string value = ReplaceAll(line.substr(tab), "\t", "");
        // Two different keys with the same hash are also reported as duplicates, since the map
        // knows only the hash.
        if (!values.try_emplace(KeyHash(line.substr(0, tab)), value).second) {
            error = fmt::format("데이터 에러: Duplicate key : {}({})", fileName, value);
            return false;
        }
    }
    return true;
}

bool msDataLoader::LoadTextList_String(std::string_view text, std::vector<std::string>& lines, const std::string&) {
    Clear();
    lines.clear();
    for (const std::string& line : Lines(text)) {
        // A line that starts with a tab has an empty first cell and is skipped like a comment. A
        // backslash followed by "n" in the text becomes a real line break.
        if (!line.starts_with(';') && !line.starts_with('\t')) lines.push_back(ReplaceAll(line, "\\n", "\n"));
    }
    return true;
}

E_DATA_TYPE msDataLoader::GetDataType(std::string_view word) {
    static const std::map<std::string_view, E_DATA_TYPE> types = {{"int", E_DATA_TYPE::INT},
                                                                  {"string", E_DATA_TYPE::STRING},
                                                                  {"float", E_DATA_TYPE::FLOAT},
                                                                  {"bool", E_DATA_TYPE::BOOL},
                                                                  {"stringTrans", E_DATA_TYPE::STRINGTRANS}};
    // The match is exact, so "Int" gives NONE.
    const auto found = types.find(word);
    return found == types.end() ? E_DATA_TYPE::NONE : found->second;
}

int msDataLoader::KeyHash(std::string_view key) {
    // The text of a key is not kept, so a lookup has to hash it in this same way to find its
    // value.
    return static_cast<int>(string_Expension::Hash(key));
}

}  // namespace mivo
