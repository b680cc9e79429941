// A bundle's version: the 128-bit hash of its content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace mivo {

class BundleVersion {
public:
    static constexpr std::size_t Size = 16;

    static BundleVersion OfContent(BytesView content);
    static BundleVersion Read(ByteReader& reader);
    /// Empty unless the text is 32 hexadecimal digits.
    static std::optional<BundleVersion> Parse(std::string_view text);

    void Write(ByteWriter& writer) const { writer.WriteBytes(_hash); }
    std::string ToString() const;
    bool operator==(const BundleVersion&) const = default;

private:
    Bytes _hash = Bytes(Size, 0);
};

}  // namespace mivo
