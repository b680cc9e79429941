// A thick textured line through points.
#pragma once

#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace mivo {

class Polyline : public Drawable {
public:
    std::vector<Vec2> points;
    /// The points are in the world, not in the object's space.
    bool worldSpace = false;
    /// The index of the last point that is drawn.
    size_t drawEnd = std::numeric_limits<size_t>::max();
    /// Its width runs along the line. Null for plain colour.
    AssetPtr<Sprite> sprite;
    /// At 1 the sprite repeats in its own proportions; at 0 it is stretched once over the whole line.
    float textureScale = 1;
    float width = 1;
    /// How far the line runs on past its ends.
    float capLength = 0;
    Color color;
    Blend blend = Blend::Normal;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
};

}  // namespace mivo
