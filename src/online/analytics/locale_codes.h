// The codes by which analytics name a country and a language.
#pragma once

#include <optional>
#include <string_view>

namespace mivo {

/// ISO 3166-1: "KR" gives "KOR".
std::optional<std::string_view> ThreeLetterCountry(std::string_view twoLetters);
/// From the language's English name.
std::optional<std::string_view> LanguageTag(std::string_view name);

}  // namespace mivo
