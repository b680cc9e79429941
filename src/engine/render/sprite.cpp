/*
 * Turns sprites and atlases from packed bytes into assets, and sprites back into bytes.
 * EncodeSprite and Sprite::Decode must agree on the order: name, seven numbers, width, height,
 * compressed pixels. Decode checks the header at once but leaves the pixels packed, in a function
 * that it hands to the texture.
 */
#include "engine/render/sprite.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/bytes.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/decoder.h"

namespace mivo {
namespace {

constexpr int LargestSide = 4096;
constexpr int CompressionLevel = 6;

// Pixels are stored premultiplied, each byte as its difference from the one above: painted art is mostly gradients,
// which this turns into runs.

std::span<std::uint8_t> BytesOf(Bitmap& bitmap) {
    return {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Pixel)};
}

Bytes PackPixels(Bitmap bitmap) {
    Premultiply(bitmap);
    const std::span bytes = BytesOf(bitmap);
    const size_t row = bitmap.width * sizeof(Pixel);
    // Runs from the last byte back, so that the byte above is still the original when it is
    // subtracted. A column of 10, 12, 9 becomes 10, 2, 253: differences wrap at 256, and AddRow
    // wraps them back.
    for (size_t i = bytes.size(); i-- > row;) bytes[i] -= bytes[i - row];

    Bytes packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), CompressionLevel));
    return packed;
}

/// Adds each of the eight bytes on its own, with no carry between them.
std::uint64_t AddBytes(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t TopBits = 0x8080808080808080;
    // The lower seven bits are added with the top bits clear, so no sum leaves its byte, and the
    // top bits are then added by exclusive or. For 0xFF + 0x02, 0x7F + 0x02 is 0x81, and flipping
    // the top bit gives 0x01.
    return ((a & ~TopBits) + (b & ~TopBits)) ^ ((a ^ b) & TopBits);
}

void AddRow(const std::uint8_t* above, std::uint8_t* row, size_t size) {
    size_t i = 0;
    for (std::uint64_t a = 0, b = 0; i + sizeof a <= size; i += sizeof a) {
        std::memcpy(&a, above + i, sizeof a);
        std::memcpy(&b, row + i, sizeof b);
        b = AddBytes(a, b);
        std::memcpy(row + i, &b, sizeof b);
    }
    for (; i < size; ++i) row[i] += above[i];
}

Bitmap UnpackPixels(BytesView packed, int width, int height) {
    Bitmap bitmap(width, height);
    const std::span bytes = BytesOf(bitmap);
    // An error code from zstd differs from the expected size too, so this one test catches both
    // damage and a wrong length.
    if (ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != bytes.size()) {
        LogWarning("A sprite's pixels are damaged");
        return {width, height};
    }
    const size_t row = width * sizeof(Pixel);
    // Goes from the top down, because each row needs the finished one above it.
    for (size_t start = row; start < bytes.size(); start += row) AddRow(&bytes[start - row], &bytes[start], row);
    return bitmap;
}

auto NumbersOf(auto& info) {
    auto& border = info.border;
    // Both reading and writing walk this array, so its order is part of the packed form.
    return std::array{&info.density, &border.left,  &border.bottom, &border.right,
                      &border.top,   &info.pivot.x, &info.pivot.y};
}

}  // namespace

MIVO_ASSET(Sprite);
MIVO_ASSET(SpriteAtlas);

std::shared_ptr<Sprite> Sprite::Decode(const AssetData& data) {
    ByteReader reader(data.bytes);
    SpriteInfo info{.name = reader.ReadString()};
    for (float* number : NumbersOf(info)) {
        *number = reader.Read<float>();
        // A density that is not a number would pass the test for `<= 0` below, as comparisons with
        // it are false.
        if (!std::isfinite(*number)) reader.Fail();
    }
    const int width = reader.Read<std::uint16_t>();
    const int height = reader.Read<std::uint16_t>();
    const BytesView packed = reader.ReadBytes(reader.ReadSevenBit());
    if (!reader.Ok() || info.density <= 0 || std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
        return nullptr;
    }
    // `packed` is only a view of the asset's bytes, so the function carries their owner along with
    // it.
    auto load = [owner = data.owner, packed, width, height] { return UnpackPixels(packed, width, height); };
    return std::make_shared<Sprite>(std::move(info), Texture(width, height, std::move(load)));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const AssetData& data) {
    const std::vector<std::string_view> names = Words(data.bytes);
    return std::make_shared<SpriteAtlas>(std::vector<std::string>(names.begin(), names.end()));
}

AssetPtr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    // The atlas's own list is asked first, so a sprite outside it is not found even if it is
    // loaded.
    return std::ranges::find(_names, name) != _names.end() ? FindAsset<Sprite>(name) : nullptr;
}

std::string EncodeSprite(const SpriteInfo& info, Bitmap pixels) {
    ByteWriter writer;
    writer.WriteString(info.name);
    for (const float* number : NumbersOf(info)) writer.Write(*number);
    writer.Write(static_cast<std::uint16_t>(pixels.width));
    writer.Write(static_cast<std::uint16_t>(pixels.height));
    writer.WriteString(PackPixels(std::move(pixels)));
    return writer.Take();
}

}  // namespace mivo
