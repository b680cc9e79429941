// The Penner curves, which shape how a motion gathers and loses speed.
#pragma once

#include "base/enum_names.h"

namespace mivo {

/// Step stays at 0 until the very end.
MIVO_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Exactly 0 for t <= 0 and exactly 1 for t >= 1. Back and Elastic leave that range on the way.
float Eased(Ease ease, float t);

}  // namespace mivo
