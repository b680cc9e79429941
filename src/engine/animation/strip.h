// A band of texture laid along points: the shape of lines and trails.
#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace mivo {

struct StripPoint {
    Vec2 position{0};
    float width = 1;
    Color color;
};

struct StripStyle {
    /// Its x runs along the strip. Null for plain colour.
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    /// The length after which the texture repeats; 0 stretches it once over the whole strip.
    float repeatLength = 0;
    /// How far the strip runs on past its ends.
    float capLength = 0;
};

/// Corners are mitred, so a see-through strip does not darken where it turns.
void DrawStrip(DrawList& list, std::span<const StripPoint> points, const StripStyle& style);

}  // namespace mivo
