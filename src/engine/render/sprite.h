// Sprites, the atlases that group them by name, and the packed form of both.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace mivo {

struct AssetData;

/// The edges that keep their size when a sprite is nine-sliced, in reference pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteInfo {
    std::string name;
    /// Texture pixels to one reference pixel.
    float density = 1;
    SpriteBorder border;
    /// The point that sits on an object's origin: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 pivot{0.5f, 0.5f};
};

class Sprite : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Sprite;
    static std::shared_ptr<Sprite> Decode(const AssetData& data);

    Sprite(SpriteInfo info, Texture texture) : _info(std::move(info)), _texture(std::move(texture)) {
        SetName(_info.name);
    }

    const Texture& GetTexture() const { return _texture; }
    const SpriteBorder& Border() const { return _info.border; }
    bool HasBorder() const { return _info.border != SpriteBorder{}; }
    Vec2 Pivot() const { return _info.pivot; }

    /// The natural size in reference pixels.
    Vec2 Size() const { return Vec2(_texture.Width(), _texture.Height()) / _info.density; }

private:
    SpriteInfo _info;
    Texture _texture;
};

/// The names of sprites that belong together, packed one a line. Which sprites share room on the graphics device is
/// decided while the game runs (see gpu/texture_cache.h), so the grouping has no bearing on batching.
class SpriteAtlas : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::SpriteAtlas;
    static std::shared_ptr<SpriteAtlas> Decode(const AssetData& data);

    explicit SpriteAtlas(std::vector<std::string> names) : _names(std::move(names)) {}

    /// Null when the atlas has no such sprite.
    AssetPtr<Sprite> Find(std::string_view name) const;
    const std::vector<std::string>& SpriteNames() const { return _names; }

private:
    std::vector<std::string> _names;
};

/// The bytes that Sprite::Decode reads.
std::string EncodeSprite(const SpriteInfo& info, Bitmap pixels);

}  // namespace mivo
