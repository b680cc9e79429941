/*
 * Translates between device language names, the game's language type and flag codes, with one
 * table behind both the name and the flag lookups. It also checks the player's country, which it
 * reads from msPlayerInfo.
 */
#include "data/service_type.h"

#include <algorithm>
#include <array>

#include "base/strings.h"
#include "data/player/player_info.h"

namespace mivo {
namespace {

using enum E_LANGUAGE_TYPE;

struct Language {
    E_LANGUAGE_TYPE type;
    std::string_view deviceName;
    std::string_view flag;
};

// Lookups take the first match, so the order matters for a type listed twice: CHN can be reached
// by two names, and its flag comes from the upper row.
constexpr auto Languages = std::to_array<Language>({
    {ENG, "English", "US"},
    {KOR, "Korean", "KR"},
    {JPN, "Japanese", "JP"},
    {CHN, "Chinese", "CN"},
    {CHN, "ChineseSimplified", "CN"},
    {TWN, "ChineseTraditional", "TW"},
    {DEU, "German", "DE"},
    {ESP, "Spanish", "ES"},
    {FRA, "French", "FR"},
    {ITA, "Italian", "IT"},
    {RUS, "Russian", "RU"},
    {SWE, "Swedish", "SE"},
    {TUR, "Turkish", "TR"},
    {IDN, "Indonesian", "ID"},
    {PRT, "Portuguese", "PT"},
    {THA, "Thai", "TH"},
    {VNM, "Vietnamese", ""},
});

}  // namespace

E_LANGUAGE_TYPE& msGameServiceType::LANGUAGE_TYPE() {
    return GameLanguage();
}

E_LANGUAGE_TYPE msGameServiceType::ConvertToGameLanguage(std::string_view deviceLanguage) {
    const auto found = std::ranges::find(Languages, deviceLanguage, &Language::deviceName);
    return found == Languages.end() ? ENG : found->type;
}

E_LANGUAGE_TYPE msGameServiceType::GetLanguageType(std::string_view text) {
    // A number is tried first, and one that fits no member gives Count without being tried as a
    // name. Otherwise " jpn " is trimmed and raised to "JPN" before the match.
    const std::optional<int> number = ParseNumber<int>(Trim(text));
    return (number ? EnumFromInt<E_LANGUAGE_TYPE>(*number) : ParseEnum<E_LANGUAGE_TYPE>(ToUpper(Trim(text))))
        .value_or(Count);
}

std::string_view msGameServiceType::GetFlagIconName(E_LANGUAGE_TYPE language) {
    const auto found = std::ranges::find(Languages, language, &Language::type);
    return found == Languages.end() ? "" : found->flag;
}

bool msGameServiceType::CheckCountry(std::span<const std::string> countries) {
    // The match is exact, letter case included, and an empty list gives false.
    return std::ranges::find(countries, msPlayerInfo::Instance()._user_country) != countries.end();
}

}  // namespace mivo
