/*
 * Holds a picture as a function that yields its premultiplied pixels.
 */
#include "engine/render/texture.h"

namespace mivo {
namespace {

std::function<Bitmap()> Keeping(Bitmap pixels) {
    Premultiply(pixels);
    return [pixels = std::move(pixels)] { return pixels; };
}

}  // namespace

Texture::Texture(int width, int height, std::function<Bitmap()> load)
    : _width(width), _height(height), _load(std::move(load)) {}

// The size is read before the pixels are moved away, which depends on _load being declared after
// _width and _height.
Texture::Texture(Bitmap pixels) : _width(pixels.width), _height(pixels.height), _load(Keeping(std::move(pixels))) {}

const Texture& Texture::White() {
    static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::SetPixels(Bitmap pixels) {
    // A new size invalidates where the variants were put.
    if (pixels.width != _width || pixels.height != _height) _residences = {};
    _width = pixels.width;
    _height = pixels.height;
    _load = Keeping(std::move(pixels));
    ++_revision;
}

}  // namespace mivo
