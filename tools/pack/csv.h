// Comma-separated files with a line of column names on top.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/context.h"

namespace mivo::pack {

struct CsvRow {
    Where where;
    std::map<std::string, std::string, std::less<>> cells;

    /// Empty for a column that the row does not have.
    const std::string& operator[](std::string_view column) const;
};

struct Csv {
    Where header;
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;
};

/// One row a line. A cell that holds a comma stands in double quotes, within which a quote is doubled. Blank lines and
/// those that begin with "#" are skipped. A malformed line is reported and left out.
Csv ReadCsv(const SourceFile& file, Report& report);

}  // namespace mivo::pack
