// A sheet as the game-data file holds it:
//     {"name", "field": [{"key", "servicetype", "element": [{"columnName", "datatype", "data"}]}]}
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "data/sheet/data_sheet.h"

namespace mivo {

/// Nothing when it is malformed. A column takes its type from its first cell, and rows of one key merge.
std::optional<msDataSheet> ReadSheetJson(const nlohmann::json& object);

}  // namespace mivo
