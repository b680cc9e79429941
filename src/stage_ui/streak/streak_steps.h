// What the steps of the clear streak look like, wherever they are shown. A step runs from 0, no streak, to 3.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace mivo {

constexpr int StreakSteps = 3;

/// The device setting that says the streak has been explained.
constexpr std::string_view StreakExplainedSetting = "Rurivu_Help_Opened";

/// The player's next stage is one that has the streak.
bool IsStreakOpen();

/// The name of the step's bonus, and the colour that it is written in.
std::string StreakTitle(int step);
Color StreakColor(int step);
/// The sprite of the step's bonus; empty for step 0.
std::string_view StreakIcon(int step);

}  // namespace mivo
