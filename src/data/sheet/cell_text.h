// From the text of a cell to its value.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "data/sheet/data_sheet.h"

namespace mivo {

/// A 32-bit decimal integer, with white space around it and a sign allowed.
std::optional<int> ParseCellInt(std::string_view text);

/// Nothing for a text that is not of the type. A type that holds no values gives the empty value.
std::optional<msDataElement::Value> ParseCell(E_DATA_TYPE type, std::string_view text);

/// A member of an object as text: a string's characters, a number's digits, "True" or "False". Nothing when the
/// member is missing or of another kind.
std::optional<std::string> MemberText(const nlohmann::json& object, std::string_view member);

}  // namespace mivo
