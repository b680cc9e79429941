// The game's languages, and the one in use.
#pragma once

#include "base/enum_names.h"
#include "base/per_run.h"

namespace mivo {

MIVO_ENUM(E_LANGUAGE_TYPE, ENG, KOR, JPN, CHN, TWN, DEU, ESP, FRA, ITA, RUS, SWE, TUR, IDN, PRT, THA, VNM, Count);

/// The language of every asset whose name has no language suffix.
inline constexpr E_LANGUAGE_TYPE BaseLanguage = E_LANGUAGE_TYPE::KOR;

/// The base language until the start-up sets another. After a change, call ResourceManager::Refresh.
inline E_LANGUAGE_TYPE& GameLanguage() {
    struct Choice {
        E_LANGUAGE_TYPE language = BaseLanguage;
    };
    return PerRun<Choice>().language;
}

}  // namespace mivo
