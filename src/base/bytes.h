// Byte buffers, and little-endian reading and writing that never runs past their end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace mivo {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

using Bytes = std::string;
using BytesView = std::string_view;

/// A read that does not fit fails the reader for good: it and all later reads give zero or nothing.
/// So read a whole record, then ask Ok() once.
class ByteReader {
public:
    /// The data must outlive the reader.
    explicit ByteReader(BytesView data) : _rest(data) {}

    /// An integer, a float or a one-byte bool.
    template <class T>
    requires std::is_arithmetic_v<T> T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value{};
            const BytesView bytes = ReadBytes(sizeof(T));
            if (_ok) std::memcpy(&value, bytes.data(), sizeof(T));
            return value;
        }
    }

    BytesView ReadBytes(std::size_t count);
    /// A number in groups of seven bits, the lowest first, each but the last with its top bit set.
    std::uint32_t ReadSevenBit();
    /// A seven-bit length and that many bytes.
    std::string ReadString();

    bool Ok() const { return _ok; }
    std::size_t Remaining() const { return _rest.size(); }
    /// For a value that fits but makes no sense.
    void Fail();

private:
    BytesView _rest;
    bool _ok = true;
};

/// Writes what ByteReader reads.
class ByteWriter {
public:
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) { _data.append(reinterpret_cast<const char*>(&value), sizeof(T)); }

    void WriteBytes(BytesView bytes) { _data += bytes; }
    void WriteSevenBit(std::uint32_t value);
    void WriteString(std::string_view text);

    const Bytes& Data() const { return _data; }
    Bytes Take() { return std::move(_data); }

private:
    Bytes _data;
};

}  // namespace mivo
