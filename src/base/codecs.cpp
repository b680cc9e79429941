/*
 * Computes digests, encrypts with triple DES, and writes bytes as Base64, hex or URL escapes, with
 * a way back for all but the digests. OpenSSL does the digests, the cipher and Base64; In and Out
 * lend it the strings' memory. Hex and URL decoding share HexByte. Malformed input to a decoder
 * gives nothing, while a key of the wrong length throws.
 */
#include "base/codecs.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace mivo {
namespace {

constexpr int DesBlockSize = 8;

const unsigned char* In(BytesView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes straight into this memory, so the string must have its full size beforehand.
unsigned char* Out(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Bytes Digest(const EVP_MD* kind, BytesView data) {
    Bytes digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("A digest is not available");
    }
    return digest;
}

std::optional<Bytes> TripleDes(BytesView key, BytesView input, bool encrypt) {
    if (key.size() != 2 * DesBlockSize) throw std::invalid_argument("A triple DES key has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, hence the spare block: 5 bytes encrypt to 8, and 16 to 24.
    Bytes output(input.size() + DesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The last call writes behind the body. When decrypting it also checks the padding, so input
    // that is not made of whole blocks fails there.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

/// The byte that the text's first two digits spell.
std::optional<char> HexByte(std::string_view text) {
    std::uint8_t value = 0;
    // Both characters must be used up: "4g" parses as 4 but stops one short, and "0x" stops after
    // its zero.
    if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, value, 16).ptr != text.data() + 2) {
        return std::nullopt;
    }
    return static_cast<char>(value);
}

}  // namespace

Bytes Md5(BytesView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha256(BytesView data) {
    return Digest(EVP_sha256(), data);
}

Bytes TripleDesEncrypt(BytesView key, BytesView plain) {
    // Throws std::bad_optional_access if the cipher fails, as there is no empty result to give.
    return TripleDes(key, plain, true).value();
}

std::optional<Bytes> TripleDesDecrypt(BytesView key, BytesView cipher) {
    return TripleDes(key, cipher, false);
}

std::string ToBase64(BytesView data) {
    // Each three bytes, or part of three, take four digits, and EVP_EncodeBlock adds a closing
    // zero byte. Four bytes need 8 + 1, and the resize cuts the zero off.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), static_cast<int>(data.size())));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // An equals sign may stand only in the padding just counted: "QQ==" passes, while "Q===" has
    // its first one too early.
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) return std::nullopt;

    Bytes data(digits.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(Out(data), In(digits), static_cast<int>(digits.size()));
    if (decoded != static_cast<int>(data.size())) return std::nullopt;
    // The decoder turns padding into zero bytes: "QQ==" gives three, and dropping two leaves "A".
    data.resize(data.size() - padding);
    return data;
}

std::string ToHex(BytesView data) {
    return fmt::format("{:02x}", fmt::join(In(data), In(data) + data.size(), ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes data;
    // A single digit at the end is refused by HexByte, so the step of two never passes the end.
    for (; !text.empty(); text.remove_prefix(2)) {
        const auto byte = HexByte(text);
        if (!byte) return std::nullopt;
        data += *byte;
    }
    return data;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The test for ASCII keeps the current locale from letting other letters through. Each
        // byte of a UTF-8 character is escaped, and a space becomes %20.
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::string> UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool escaped = text.front() == '%';
        // A percent sign without two hex digits after it refuses the whole text. A plus sign stays
        // a plus.
        const auto byte = escaped ? HexByte(text.substr(1)) : text.front();
        if (!byte) return std::nullopt;
        decoded += *byte;
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

}  // namespace mivo
