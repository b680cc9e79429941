// The thirteen fixed canvases. A member's value is the canvas's drawing order.
#pragma once

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(E_Canvas_SortOrder, Background = 0, IngameVectorLine = 10, InGame = 100, InGameEffect = 400, BaseUI = 700,
          Dummy = 900, PopupUI = 1000, TopUI = 1500, Tutorial = 1600, Loading = 2000, WaitingMessage = 2400,
          SystemMessage = 2600, Cover = 3000, Count);

}  // namespace mivo
