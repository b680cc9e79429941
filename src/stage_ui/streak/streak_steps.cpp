/*
 * Answers what a streak step looks like from a single table, so that title, colour and icon of a
 * step stay together, and tells from the player's progress whether the streak is open.
 */
#include "stage_ui/streak/streak_steps.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"

namespace mivo {
namespace {

struct StepLook {
    std::string_view titleKey;
    Color color;
    std::string_view icon;
};

const StepLook& LookOf(int step) {
    // Indexed by step, with row 0 for no streak, hence StreakSteps + 1 rows.
    static const std::array<StepLook, StreakSteps + 1> looks{{
        {"Text_UI_Rurivu_Help_Step_00_Title", {1, 1, 1, 1}, ""},
        {"Text_UI_Rurivu_Help_Step_01_Title", {0, 1, 1, 1}, "icon_3s"},
        {"Text_UI_Rurivu_Help_Step_02_Title", {1, 109 / 255.f, 254 / 255.f, 1}, "icon_missile2"},
        {"Text_UI_Rurivu_Help_Step_03_Title", {1, 104 / 255.f, 154 / 255.f, 1}, "icon_missile4"},
    }};
    // Steps out of range take the nearest row: -1 reads row 0 and 5 reads row 3.
    return looks[std::clamp(step, 0, StreakSteps)];
}

}  // namespace

bool IsStreakOpen() {
    // With an opening stage of 10, having cleared stage 9 is enough (9 + 1 >= 10).
    return msPlayerInfo::Instance().Last_ClearStageKey + 1 >= Tuning().VirorHelpOpenStageKey;
}

std::string StreakTitle(int step) {
    return GameText(LookOf(step).titleKey);
}

Color StreakColor(int step) {
    return LookOf(step).color;
}

std::string_view StreakIcon(int step) {
    return LookOf(step).icon;
}

}  // namespace mivo
