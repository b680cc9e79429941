// Which rows a build loads, and which language it speaks.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/resources/language_type.h"
#include "data/game_enums.h"

namespace mivo {

struct E_DATA_CONST {};

struct msGameServiceType {
    static constexpr E_SERVICE_TYPE SERVICE_TYPE = E_SERVICE_TYPE::DEV;
    static constexpr bool IS_LOAD_LANGUAGE = false;

    /// The start-up sets it, before the texts are loaded.
    static E_LANGUAGE_TYPE& LANGUAGE_TYPE();

    /// From a device language's English name; ENG for one that the game does not have.
    static E_LANGUAGE_TYPE ConvertToGameLanguage(std::string_view deviceLanguage);
    /// From a member's name in any letter case, or its number; Count for anything else.
    static E_LANGUAGE_TYPE GetLanguageType(std::string_view text);
    /// The country code shown for a language; empty when it has none.
    static std::string_view GetFlagIconName(E_LANGUAGE_TYPE language);
    /// Whether the player's country is among them.
    static bool CheckCountry(std::span<const std::string> countries);
};

}  // namespace mivo
