// The columns that a table needs, for whoever writes its sheet.
#pragma once

#include "data/sheet/data_sheet.h"
#include "data/tables/record.h"

namespace mivo {

struct ColumnSpec {
    std::string name;
    E_DATA_TYPE type;
    /// For a column of an enum's members.
    std::span<const EnumMember> members = {};
};

/// What the table's record declares.
std::vector<ColumnSpec> DeclaredColumns(E_DATAINFO_TYPE table);

}  // namespace mivo
