/*
 * Reads from the front of a view and appends to a buffer. A failure empties what is left to read,
 * so later reads find nothing either.
 */
#include "base/bytes.h"

namespace mivo {

BytesView ByteReader::ReadBytes(std::size_t count) {
    if (count > _rest.size()) Fail();
    const BytesView bytes = _rest.substr(0, count);
    _rest.remove_prefix(bytes.size());
    return bytes;
}

std::uint32_t ByteReader::ReadSevenBit() {
    std::uint64_t value = 0;
    // Five groups at most. The fifth has room for only four bits of a 32-bit number, and the
    // 64-bit sum shows when it holds more.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = Read<std::uint8_t>();
        value |= std::uint64_t{group & 0x7Fu} << shift;
        if (!_ok || value > UINT32_MAX) break;
        if (group < 0x80) return static_cast<std::uint32_t>(value);
    }
    Fail();
    return 0;
}

std::string ByteReader::ReadString() {
    return std::string(ReadBytes(ReadSevenBit()));
}

void ByteReader::Fail() {
    _ok = false;
    _rest = {};
}

void ByteWriter::WriteSevenBit(std::uint32_t value) {
    // 300 becomes AC 02: the low seven bits, 2C, with the top bit set, then 2.
    for (; value >= 0x80; value >>= 7) Write(static_cast<std::uint8_t>(value | 0x80));
    Write(static_cast<std::uint8_t>(value));
}

void ByteWriter::WriteString(std::string_view text) {
    WriteSevenBit(static_cast<std::uint32_t>(text.size()));
    WriteBytes(text);
}

}  // namespace mivo
