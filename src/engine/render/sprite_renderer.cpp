/*
 * Works out the rectangle that a sprite covers and hands it to the draw list, mirrored if asked.
 */
#include "engine/render/sprite_renderer.h"

namespace mivo {

MIVO_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("sprite", sprite);
    fields.Value("color", color);
    fields.Value("blend", blend);
    fields.Value("gray", gray);
    fields.Value("flipX", flipX);
    fields.Value("flipY", flipY);
    fields.Value("stretch", stretch);
}

Rect SpriteRenderer::LocalBounds() const {
    if (stretch) return GetTransform().LocalRect();
    if (!sprite) return {};
    // A sprite of 100 x 50 with its pivot at (0.5, 0) reaches from (-50, 0) to (50, 50).
    return {-sprite->Pivot() * sprite->Size(), (1.f - sprite->Pivot()) * sprite->Size()};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (flipX || flipY) {
        // Mirrors about the object's origin, not the sprite's middle: what reached from -25 to 75
        // now reaches from -75 to 25.
        list.SetLocalToWorld(GetTransform().ToWorld() * Affine::Of({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}));
    }
    list.Sliced(*sprite, LocalBounds(), {color, blend, gray});
}

}  // namespace mivo
