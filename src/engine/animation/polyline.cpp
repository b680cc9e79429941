/*
 * Turns a list of points with one shared width and colour into a strip, and leaves corners, caps
 * and repeats to DrawStrip.
 */
#include "engine/animation/polyline.h"

#include "engine/animation/strip.h"
#include "engine/render/sprite.h"

namespace mivo {

MIVO_COMPONENT(Polyline);

void Polyline::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("points", points);
    fields.Value("worldSpace", worldSpace);
    fields.Value("sprite", sprite);
    fields.Value("textureScale", textureScale);
    fields.Value("width", width);
    fields.Value("capLength", capLength);
    fields.Value("color", color);
    fields.Value("blend", blend);
}

void Polyline::Draw(DrawList& list) {
    std::vector<StripPoint> strip;
    for (size_t i = 0; i < points.size() && i <= drawEnd; ++i) strip.push_back({points[i], width, color});
    StripStyle style{.blend = blend, .capLength = capLength};
    if (sprite) {
        style.texture = &sprite->GetTexture();
        // A sprite of 64 by 16 on a line of width 10 repeats every 40 units at a textureScale of
        // 1; a scale of 0 gives 0, which DrawStrip takes as one stretch.
        style.repeatLength = textureScale * width * sprite->Size().x / sprite->Size().y;
    }
    if (worldSpace) list.SetLocalToWorld({});
    DrawStrip(list, strip, style);
}

}  // namespace mivo
