// Digests, one cipher, and bytes as text.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace mivo {

/// The 16 bytes of the digest.
Bytes Md5(BytesView data);
/// The 32 bytes of the digest.
Bytes Sha256(BytesView data);

/// Two-key triple DES, block by block, with PKCS #7 padding. The key has 16 bytes.
/// It hides stored values from a casual look and is no protection for a secret.
Bytes TripleDesEncrypt(BytesView key, BytesView plain);
std::optional<Bytes> TripleDesDecrypt(BytesView key, BytesView cipher);

std::string ToBase64(BytesView data);
/// White space is skipped.
std::optional<Bytes> FromBase64(std::string_view text);

/// In lower case.
std::string ToHex(BytesView data);
std::optional<Bytes> FromHex(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
std::optional<std::string> UrlDecode(std::string_view text);

}  // namespace mivo
