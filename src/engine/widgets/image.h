// Pictures in a layout rectangle.
#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace mivo {

/// Stretch is nine-sliced when the sprite has a border. Contain and Cover keep the aspect: one shows the whole sprite,
/// the other crops it to leave no gap.
MIVO_ENUM(ImageFit, Stretch, Contain, Cover);

/// Without a sprite it is a rectangle of plain colour. On an object with no size it takes the sprite's.
class Image : public Graphic {
public:
    AssetPtr<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    /// When set, only `amount` (0 to 1) of the sprite shows.
    std::optional<FillFrom> fill;
    float amount = 1;
    float borderScale = 1;
    Blend blend = Blend::Normal;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Gives the object the sprite's natural size.
    void UseSpriteSize();

protected:
    void OnCreate() override;
};

/// Shows a texture that is no sprite, such as a video's; nothing while it has none.
class TextureImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void Draw(DrawList& list) override;
};

}  // namespace mivo
