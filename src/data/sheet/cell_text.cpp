/*
 * Turns the text of cells and the members of JSON objects into values for the sheets. Text that
 * does not fit gives nullopt, which the loader takes as a reason to refuse the row.
 */
#include "data/sheet/cell_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/util/string_expension.h"

namespace mivo {
namespace {

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseWrittenNumber<float>(text);
    // Infinity and NaN are refused like text that is no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace

std::optional<int> ParseCellInt(std::string_view text) {
    return ParseWrittenNumber<int>(text);
}

std::optional<msDataElement::Value> ParseCell(E_DATA_TYPE type, std::string_view text) {
    switch (type) {
        case E_DATA_TYPE::INT: return ParseCellInt(text);
        case E_DATA_TYPE::FLOAT: return ParseFloat(text);
        case E_DATA_TYPE::BOOL: return ParseBool(text);
        case E_DATA_TYPE::STRING:
        case E_DATA_TYPE::STRINGTRANS: return std::string(text);
        // An empty value still counts as success, unlike nullopt, which would fail the row.
        default: return std::monostate();
    }
}

std::optional<std::string> MemberText(const nlohmann::json& object, std::string_view member) {
    // For a value that is not an object, find gives end(), so a bare number in place of a row
    // yields nothing and does not throw.
    const auto found = object.find(member);
    if (found == object.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    if (found->is_boolean()) return found->get<bool>() ? "True" : "False";
    if (found->is_number()) return found->dump();
    // Null, arrays and nested objects end up here.
    return std::nullopt;
}

}  // namespace mivo
