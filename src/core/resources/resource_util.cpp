#include "core/resources/resource_util.h"

#include <bit>
#include <stdexcept>

#include "base/strings.h"
#include "base/utf8.h"
#include "engine/assets/asset.h"

namespace mivo {
namespace {

bool ScansAsUtf8(BytesView bytes) {
    int awaited = 0;
    for (const unsigned char byte : bytes) {
        const int leadingOnes = std::countl_one(byte);
        const bool continues = leadingOnes == 1;
        if (continues != (awaited > 0) || leadingOnes > 6) return false;
        awaited = continues ? awaited - 1 : std::max(leadingOnes - 1, 0);
    }
    if (awaited > 0) throw std::runtime_error("Error byte format");
    return true;
}

/// A mark counts as far as there are bytes to compare.
bool BeginsWith(BytesView bytes, BytesView mark) {
    return mark.starts_with(bytes.substr(0, mark.size()));
}

}  // namespace

std::string ResourceKey(std::string_view path) {
    return ToUpper(FileNamePart(path));
}

E_LANGUAGE_TYPE msResourceUtil::GetLanguageType(std::string_view strFileName) {
    constexpr std::size_t CodeLength = 3;
    const std::string key = ResourceKey(strFileName);
    const std::size_t underscore = key.rfind('_');
    if (underscore == key.npos || key.rfind('.') != underscore + 1 + CodeLength) return BaseLanguage;
    return ParseEnum<E_LANGUAGE_TYPE>(key.substr(underscore + 1, CodeLength)).value_or(BaseLanguage);
}

TextEncoding msResourceUtil::GetEncodingType(BytesView btData) {
    if (ScansAsUtf8(btData) || BeginsWith(btData, "\xEF\xBB\xBF")) return TextEncoding::Utf8;
    if (BeginsWith(btData, {"\xFE\xFF\x00", 3})) return TextEncoding::Utf16BigEndian;
    if (BeginsWith(btData, "\xFF\xFE")) return TextEncoding::Utf16LittleEndian;
    return TextEncoding::PlatformDefault;
}

std::string msResourceUtil::DecodeText(BytesView bytes) {
    TextEncoding encoding = TextEncoding::PlatformDefault;
    try {
        encoding = GetEncodingType(bytes);
    } catch (const std::runtime_error&) {
        // A text cut off inside its last character comes from outside, and must not stop whoever reads it: it is read
        // up to there, with a replacement character for the remnant.
    }
    if (encoding == TextEncoding::Utf16BigEndian) return Utf16ToUtf8(bytes, std::endian::big);
    if (encoding == TextEncoding::Utf16LittleEndian) return Utf16ToUtf8(bytes, std::endian::little);
    return IsValidUtf8(bytes) ? std::string(bytes) : EncodeUtf8(DecodeUtf8(bytes));
}

}  // namespace mivo
