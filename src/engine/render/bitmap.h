// Pixels in memory, and the PNG files they travel in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mivo {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top. Alpha is straight unless a function says otherwise.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;
};

/// Empty unless the bytes are a PNG file.
std::optional<Bitmap> DecodePng(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

/// Multiplies the colours by their alpha: the form in which pixels can be filtered without dark fringes.
void Premultiply(Bitmap& bitmap);
void Desaturate(Bitmap& bitmap);

/// Half as wide and high, rounded up. Wants premultiplied pixels.
Bitmap Halved(const Bitmap& bitmap);

/// The bitmap inside a frame one pixel wide that repeats its edge.
Bitmap WithRepeatedEdge(const Bitmap& bitmap);

}  // namespace mivo
