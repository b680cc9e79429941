// Draws one sprite on its object's origin.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace mivo {

class SpriteRenderer : public Drawable {
public:
    AssetPtr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    bool gray = false;
    bool flipX = false;
    bool flipY = false;
    /// Fills the object's layout rectangle, nine-sliced if the sprite has a border, instead of keeping its natural
    /// size.
    bool stretch = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// What the sprite covers, in local space.
    Rect LocalBounds() const;
};

}  // namespace mivo
