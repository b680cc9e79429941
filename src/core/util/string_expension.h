// Taking apart the texts of sheets and command lines.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"

namespace mivo {

/// A number as a person writes it in a sheet: blanks around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseWrittenNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<Number>(text);
}

namespace string_Expension {

/// Appends the numbers between separators. False at the first piece that is none.
[[nodiscard]] bool GetSplitList(std::string_view strString, char seperator, std::vector<float>& split_list);
/// The same, leaving out those of 0 or less.
[[nodiscard]] bool GetSplitList(std::string_view strString, char seperator, std::vector<int>& split_list);

/// Appends the pieces between "\t,", without their tabs.
void ReadSubStringByTab(std::string_view strString, std::vector<std::string>& strList);

/// A command line's token of that number, or "". Every blank outside double quotes ends a token.
std::string GetStrParam(std::string_view strOrg, int iIndex);

/// The characters before the first NUL.
std::string ConvertString(std::span<const char> strParam);

inline void Reset(std::string& strString) {
    strString.clear();
}

/// Jenkins's one-at-a-time hash, over the text's UTF-16 units.
std::uint32_t Hash(std::string_view this_string);

}  // namespace string_Expension
}  // namespace mivo
