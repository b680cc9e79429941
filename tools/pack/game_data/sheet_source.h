// A table's rows as the designer wrote them, on their way into the game-data file.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

#include "data/tables/declared_columns.h"
#include "pack/csv.h"

namespace mivo::pack {

struct SheetSource {
    Where where;
    /// Without "key" and "servicetype".
    std::vector<ColumnSpec> columns;
    std::vector<CsvRow> rows;
};

using SheetSources = std::map<E_DATAINFO_TYPE, SheetSource>;

/// Checks a CSV file against its record's columns, and every cell against its column's type.
SheetSource ReadSheet(const SourceFile& file, E_DATAINFO_TYPE table, Report& report);

/// The game-data file's array of sheets. The cells must have passed their checks.
nlohmann::json ToGameData(const SheetSources& sheets);

}  // namespace mivo::pack
