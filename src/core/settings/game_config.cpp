/*
 * Stores settings in the device's preferences under an MD5 digest of the name, with the value
 * enciphered by Triple DES and written as Base64. Set, Get and Delete all derive the stored name
 * through EncodeMD5, which is how they meet at the same entry.
 */
#include "core/settings/game_config.h"

#include "base/codecs.h"
#include "base/utf8.h"
#include "core/settings/app_settings.h"
#include "engine/device/device.h"

namespace mivo::GameConfig {
namespace {

Preferences& Store() {
    return Device::Current().preferences;
}

Bytes BytesOf(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf16 ? Utf8ToUtf16(text) : Bytes(text);
}

// The text is encoded before hashing, so the two encodings give different keys, and a value must
// be read back with the encoding that wrote it.
Bytes CipherKey(TextEncoding encoding) {
    return Md5(BytesOf(AppSettings::Instance().settingsEncodeKey, encoding));
}

}  // namespace

void Set(std::string_view strName, std::string_view value) {
    Store().Set(EncodeMD5(strName), EncodeTripleDES(value));
}

std::optional<std::string> Get(std::string_view strName) {
    const std::optional<std::string> stored = Store().Get(EncodeMD5(strName));
    return stored ? DecodeTripleDES(*stored) : std::nullopt;
}

void Delete(std::string_view strName) {
    Store().Remove(EncodeMD5(strName));
}

void Save() {
    Store().Save();
}

std::string EncodeMD5(std::string_view strValue) {
    std::string digits;
    // Numbers are not padded: bytes 7, 16 and 255 give "716255".
    for (const unsigned char byte : Md5(strValue)) digits += std::to_string(byte);
    return digits;
}

std::string EncodeTripleDES(std::string_view strValue, TextEncoding encoding) {
    return ToBase64(TripleDesEncrypt(CipherKey(encoding), BytesOf(strValue, encoding)));
}

std::optional<std::string> DecodeTripleDES(std::string_view strValue, TextEncoding encoding) {
    // An empty stored text is an empty value, not a failure.
    if (strValue.empty()) return "";
    const std::optional<Bytes> cipher = FromBase64(strValue);
    const std::optional<Bytes> plain = cipher ? TripleDesDecrypt(CipherKey(encoding), *cipher) : std::nullopt;
    return plain && encoding == TextEncoding::Utf16 ? Utf16ToUtf8(*plain) : plain;
}

}  // namespace mivo::GameConfig
