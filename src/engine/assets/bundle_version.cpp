/*
 * Makes versions from content, from packed bytes or from text, each holding a hash of Size bytes.
 */
#include "engine/assets/bundle_version.h"

#include "base/codecs.h"

namespace mivo {

BundleVersion BundleVersion::OfContent(BytesView content) {
    BundleVersion version;
    version._hash = Md5(content);
    return version;
}

BundleVersion BundleVersion::Read(ByteReader& reader) {
    BundleVersion version;
    const BytesView hash = reader.ReadBytes(Size);
    // After a short read the version stays all zeros, and only the reader's state tells.
    if (reader.Ok()) version._hash = hash;
    return version;
}

std::optional<BundleVersion> BundleVersion::Parse(std::string_view text) {
    const Bytes hash = FromHex(text).value_or("");
    // 30 digits give 15 bytes and are refused.
    if (hash.size() != Size) return std::nullopt;
    ByteReader reader(hash);
    return Read(reader);
}

std::string BundleVersion::ToString() const {
    return ToHex(_hash);
}

}  // namespace mivo
