/*
 * Holds what visible widgets share: their described settings, a touch test that has to be switched
 * on, and a grayness that either the graphic or its material can cause.
 */
#include "engine/widgets/graphic.h"

#include "engine/render/material.h"

namespace mivo {

void Graphic::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("color", color);
    fields.Value("gray", gray);
    fields.Value("touch", catchesTouches);
}

bool Graphic::CatchesTouch(Vec2 point) const {
    return catchesTouches && GetTransform().LocalRect().Contains(point);
}

bool Graphic::IsGray() const {
    return gray || (material && material->IsGray());
}

}  // namespace mivo
