// How the stage's screens stack their parts.
#pragma once

#include "ui/util/ui_util.h"

namespace mivo {

/// Draws the whole branch at the order of the enclosing canvas plus `offset`.
void DrawAbove(AnyObject branch, int offset);

/// Draws the branch between the stage panel and the popups, where a dimming cover belongs.
void DrawAsCover(Canvas* cover);

}  // namespace mivo
