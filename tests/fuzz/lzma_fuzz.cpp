#include <cstring>

#include "base/compression.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

constexpr std::size_t Limit = 1 << 20;
constexpr std::size_t HeaderSize = 13;

MIVO_FUZZ_TARGET(lzma) {
    const std::optional<Bytes> decoded = LzmaDecode(input, Limit);
    if (decoded && input.size() >= HeaderSize) {
        MIVO_FUZZ_REQUIRE(decoded->size() <= Limit);
        std::uint64_t declared = 0;
        std::memcpy(&declared, input.data() + 5, sizeof declared);
        MIVO_FUZZ_REQUIRE(declared == UINT64_MAX || declared == decoded->size());
    }
    MIVO_FUZZ_REQUIRE(!decoded || input.size() >= HeaderSize);

    // Whatever the bytes, they come back from their own encoding, and a limit below their size refuses them.
    const Bytes encoded = LzmaEncode(input);
    MIVO_FUZZ_REQUIRE(LzmaDecode(encoded, Limit) == Bytes(input));
    if (!input.empty()) MIVO_FUZZ_REQUIRE(!LzmaDecode(encoded, input.size() - 1));
}

}  // namespace
}  // namespace mivo
