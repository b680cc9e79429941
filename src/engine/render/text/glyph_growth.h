// Fattens a letter's picture, for outlines and bold text.
#pragma once

#include "engine/render/bitmap.h"

struct FT_Outline_;

namespace mivo {

/// Makes opaque every pixel within `radius` of the contours, whose origin is the bitmap's bottom left corner.
/// It goes by distance, because a stroke wider than the eye of an "e" turns inside out and leaves a hole there.
void CoverAround(FT_Outline_& contours, float radius, Bitmap& bitmap);

}  // namespace mivo
