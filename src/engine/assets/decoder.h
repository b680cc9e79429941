// How packed bytes become an asset: each asset class registers the function that reads its kind.
#pragma once

#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "engine/assets/asset.h"

namespace mivo {

struct AssetData {
    /// The file name without its extension.
    std::string_view name;
    BytesView bytes;
    /// Keep a copy of this to go on using `bytes` after the decoder has returned.
    std::shared_ptr<const void> owner;
};

/// Throws std::runtime_error, or gives null, for bytes it cannot read.
using AssetDecoder = std::shared_ptr<Asset> (*)(const AssetData&);

bool RegisterAssetDecoder(AssetKind kind, AssetDecoder decoder);

/// Null, with a warning, when the bytes are refused.
std::shared_ptr<Asset> DecodeAsset(AssetKind kind, const AssetData& data);

}  // namespace mivo

/// In the source file of a class with a `Kind` and a static `Decode(const AssetData&)`.
#define MIVO_ASSET(Class)                                                          \
    [[maybe_unused]] static const bool Class##IsRegistered = RegisterAssetDecoder( \
        Class::Kind, [](const AssetData& data) -> std::shared_ptr<Asset> { return Class::Decode(data); })
