// Text is UTF-8 everywhere; these step through it by code point.
#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace mivo {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty. A malformed byte gives the replacement character.
char32_t PopCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// UTF-16 is held as bytes, two to a unit. A lone surrogate or a byte left over gives the replacement character.
std::string Utf16ToUtf8(std::string_view bytes, std::endian order = std::endian::little);
/// Little-endian.
std::string Utf8ToUtf16(std::string_view text);

bool IsValidUtf8(std::string_view text);
/// The number of code points.
std::size_t Utf8Length(std::string_view text);
/// The first `count` code points.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace mivo
