/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified API, and reworks pixels in
 * memory. Premultiply and Desaturate change the bitmap they are given, while Halved and
 * WithRepeatedEdge build a new one. The functions share no state, but their order matters:
 * DecodePng yields straight alpha and Halved averages each channel by itself, so Premultiply
 * belongs between them.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>

namespace mivo {
namespace {

constexpr unsigned LargestSide = 16384;

// Adding 2, half the divisor, rounds to the nearest value: 0, 0, 1, 1 gives 4 / 4 = 1. Four times
// 255 still gives 255.
std::uint8_t Mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // The header alone gives the size, so an oversized picture is turned away before its pixels
    // are allocated. Leaving between begin and finish requires png_image_free; finish_read
    // releases the image itself, whether it succeeds or not.
    if (image.width > LargestSide || image.height > LargestSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A stride of 0 means tightly packed rows, which is how Bitmap stores them.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the buffer. The write replaces it with the true length, to which the
    // string is then cut; a failed write gives an empty string.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // The formula would leave opaque colours as they are, so this only saves work. Other
        // pixels darken again if the function is run twice.
        if (pixel.a == 255) continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

void Desaturate(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // The weights add up to 256, so white stays 255 and greys keep their value. Alpha is
        // untouched.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
    }
}

Bitmap Halved(const Bitmap& bitmap) {
    // An odd side repeats its last row or column: a width of 5 gives 3, and the last column
    // averages column 4 with itself.
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &bitmap.At(0, 2 * y);
        const Pixel* lower = &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, bitmap.width - 1);
            const Pixel a = upper[left], b = upper[right], c = lower[left], d = lower[right];
            half.At(x, y) = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                             Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        // Rows 0 and height + 1 of the frame repeat the first and last row. The bitmap needs at
        // least one pixel, or there is no edge to repeat.
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        std::copy_n(row, bitmap.width, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.width - 1, y) = row[bitmap.width - 1];
    }
    return framed;
}

}  // namespace mivo
