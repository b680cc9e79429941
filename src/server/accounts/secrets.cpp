/*
 * Makes random tokens and hashes them and passwords into text for storage. HashPassword and
 * PasswordMatches share Scrypt, whose result carries the salt, so a password can be checked from
 * the stored text alone.
 */
#include "server/accounts/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <fmt/format.h>

#include "base/codecs.h"
#include "base/random.h"
#include "base/strings.h"

namespace mivo::server {
namespace {

std::string Scrypt(std::string_view password, std::string_view salt) {
    constexpr std::uint64_t Cost = 1 << 15;
    constexpr std::uint64_t BlockSize = 8;
    // The hash needs 128 * Cost * BlockSize bytes, here 128 * 32768 * 8 or 32 MiB, plus some
    // working blocks. OpenSSL fails above the limit, so doubling Cost means raising this too.
    constexpr std::uint64_t MemoryLimit = 64 << 20;
    Bytes key(32, '\0');
    if (!EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), Cost, BlockSize, 1, MemoryLimit, reinterpret_cast<unsigned char*>(key.data()),
                        key.size())) {
        throw std::runtime_error("scrypt failed");
    }
    return fmt::format("scrypt${}${}", salt, ToHex(key));
}

}  // namespace

std::string NewToken() {
    return ToHex(SecureRandomBytes(32));
}

std::string HashToken(std::string_view token) {
    return ToHex(Sha256(token));
}

std::string HashPassword(std::string_view password) {
    return Scrypt(password, ToHex(SecureRandomBytes(16)));
}

bool PasswordMatches(std::string_view password, std::string_view hash) {
    const auto parts = Split(hash, '$');
    if (parts.size() != 3) return false;
    // The salt goes in as its hex text, just as HashPassword passed it; decoding it first would
    // give another key.
    const std::string expected = Scrypt(password, parts[1]);
    // CRYPTO_memcmp reads the same length from both sides, so the sizes must agree first. Its time
    // does not depend on where they differ.
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace mivo::server
