// A table's rows as the designer wrote them, on their way into the game-data file.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>

#include "data/sheet/data_sheet.h"
#include "data/tables/record.h"
#include "pack/csv.h"

namespace mivo::pack {

struct ColumnSpec {
    std::string name;
    E_DATA_TYPE type;
    /// For a column of an enum's members.
    std::span<const EnumMember> members = {};
};

struct SheetSource {
    Where where;
    /// Without "key" and "servicetype".
    std::vector<ColumnSpec> columns;
    std::vector<CsvRow> rows;
};

using SheetSources = std::map<E_DATAINFO_TYPE, SheetSource>;

/// What the table's record declares.
std::vector<ColumnSpec> DeclaredColumns(E_DATAINFO_TYPE table);

/// Checks a CSV file against its record's columns, and every cell against its column's type.
SheetSource ReadSheet(const SourceFile& file, E_DATAINFO_TYPE table, Report& report);

/// The game-data file's array of sheets. The cells must have passed their checks.
nlohmann::json ToGameData(const SheetSources& sheets);

}  // namespace mivo::pack
