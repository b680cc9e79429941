// The ".lzma" layout: five bytes of coder properties, the decoded size in eight, then the raw stream.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace mivo {

inline constexpr std::size_t MaxDecodedSize = std::size_t{256} << 20;

/// An 8 MiB dictionary and no end marker. The same content always gives the same bytes.
Bytes LzmaEncode(BytesView data);

/// Nothing for data that is cut short, corrupt, or would decode to more than `maxSize`.
std::optional<Bytes> LzmaDecode(BytesView data, std::size_t maxSize = MaxDecodedSize);

}  // namespace mivo
