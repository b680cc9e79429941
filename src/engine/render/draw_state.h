// What an object inherits from those above it when the scene is drawn.
#pragma once

#include <compare>
#include <optional>

#include "base/enum_names.h"
#include "engine/scene/geometry.h"

namespace mivo {

MIVO_ENUM(DrawLayer, Default, Tutorial);

/// Things are drawn by layer, then by order, then as they come in the hierarchy: parents before their children.
struct DrawOrder {
    DrawLayer layer = DrawLayer::Default;
    int order = 0;
    auto operator<=>(const DrawOrder&) const = default;
};

struct DrawState {
    DrawOrder order;
    float alpha = 1;
    /// In world space; nothing outside it is drawn.
    std::optional<Rect> clip;

    /// Narrows the clip to what it shares with the rectangle.
    void ClipTo(const Rect& worldRect) { clip = clip ? clip->Intersection(worldRect) : worldRect; }
};

}  // namespace mivo
