// The arithmetic of the home page.
#pragma once

#include "base/calendar.h"

namespace mivo {

inline constexpr int StagesPerBox = 10;
/// The gauge's picture has a margin at either end.
inline constexpr float EmptyBoxGauge = 0.1f;
inline constexpr float FullBoxGauge = 0.9f;

/// How full the gauge is when that stage is the last cleared. It starts anew at each box, unless `staysFull`.
constexpr float BoxGaugeFill(int clearedStage, bool staysFull) {
    const int along = (clearedStage + 1) % StagesPerBox;
    if (along == 0 && staysFull) return FullBoxGauge;
    return EmptyBoxGauge + (FullBoxGauge - EmptyBoxGauge) * static_cast<float>(along) / StagesPerBox;
}

/// The stage to reach for the box that is waiting, or else for the next one.
constexpr int BoxStage(int clearedStage, bool isDue) {
    return (clearedStage + (isDue ? 0 : 1)) / StagesPerBox * StagesPerBox + StagesPerBox;
}

inline bool IsNewDay(WallTime received, WallTime now) {
    return StartOfDay(received) < StartOfDay(now);
}

}  // namespace mivo
