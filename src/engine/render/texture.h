// A picture that can be drawn. Its pixels are unpacked, and reach the graphics device, only when it first is.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace mivo {

class Texture {
public:
    /// `load` gives the pixels, premultiplied, as often as they are needed.
    Texture(int width, int height, std::function<Bitmap()> load);
    explicit Texture(Bitmap pixels);

    /// One white pixel, for plain colour.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Bitmap LoadPremultiplied() const { return _load(); }

    /// Replaces the picture, for one that keeps changing, such as a video's.
    void SetPixels(Bitmap pixels);

private:
    friend class TextureCache;

    /// Where the cache put one variant of the picture. It is stale once the cache has moved on from `epoch`.
    struct Residence {
        std::uint32_t epoch = 0;
        std::uint32_t slot = 0;
    };
    /// Full, half and quarter size, each in colour and in gray.
    static constexpr int VariantCount = 6;

    int _width = 0;
    int _height = 0;
    std::function<Bitmap()> _load;
    /// How often the pixels were replaced.
    std::uint32_t _revision = 0;
    mutable std::array<Residence, VariantCount> _residences{};
};

}  // namespace mivo
