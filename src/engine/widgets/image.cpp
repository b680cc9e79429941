/*
 * Draws a sprite, a plain colour or a texture into the object's rectangle. Contain shrinks the
 * rectangle, Cover crops the texture, and Stretch slices the sprite. A fill replaces the cropping
 * or slicing, but still uses the rectangle that Contain has shrunk.
 */
#include "engine/widgets/image.h"

namespace mivo {

MIVO_COMPONENT(Image);
MIVO_COMPONENT(TextureImage);

namespace {

/// The largest size of the shape's aspect that fits in the room.
Vec2 Contained(Vec2 shape, Vec2 room) {
    // A shape of 200 by 100 in a room of 100 by 100 is scaled by min(0.5, 1), which gives 100 by
    // 50.
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("sprite", sprite);
    fields.Value("fit", fit);
    fields.Value("fill", fill);
    fields.Value("amount", amount);
    fields.Value("borderScale", borderScale);
    fields.Value("blend", blend);
}

void Image::OnCreate() {
    const Transform& transform = GetTransform();
    // With its anchors apart, an object with a zero size delta may still get a size from its
    // parent, so it is left alone.
    if (transform.SizeDelta() == Vec2(0) && transform.AnchorMin() == transform.AnchorMax()) UseSpriteSize();
}

void Image::UseSpriteSize() {
    if (sprite) GetTransform().SetSize(sprite->Size());
}

void Image::Draw(DrawList& list) {
    Rect rect = GetTransform().LocalRect();
    Paint paint = GetPaint();
    paint.blend = blend;
    // Leaving on an empty rectangle also keeps Cover from dividing by a zero size below.
    if (rect.IsEmpty() || paint.color.a <= 0) return;
    if (!sprite) return list.Quad(nullptr, rect, paint);

    if (fit == ImageFit::Contain) rect = Rect::Around(rect.Center(), Contained(sprite->Size(), rect.Size()));
    if (fill) {
        list.Filled(*sprite, rect, *fill, Clamp01(amount), paint);
    } else if (fit == ImageFit::Cover) {
        const Vec2 shown = Contained(rect.Size(), sprite->Size()) / sprite->Size();
        // The pivot chooses which side loses more. A 200 by 100 sprite in a square of 100 shows
        // (0.5, 1) of itself; with a centred pivot the cut is (0.25, 0), so x runs from 0.25 to
        // 0.75.
        const Vec2 cut = (1.f - shown) * GetTransform().Pivot();
        list.Quad(&sprite->GetTexture(), rect, paint, {cut, cut + shown});
    } else if (fit == ImageFit::Contain) {
        list.Quad(&sprite->GetTexture(), rect, paint);
    } else {
        list.Sliced(*sprite, rect, paint, borderScale);
    }
}

void TextureImage::Draw(DrawList& list) {
    if (texture) list.Quad(texture.get(), GetTransform().LocalRect(), GetPaint());
}

}  // namespace mivo
