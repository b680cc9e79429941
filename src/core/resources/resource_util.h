// What can be told from an asset's name, and from the bytes of a text.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "core/resources/language_type.h"

namespace mivo {

enum class TextEncoding { Utf8, Utf16BigEndian, Utf16LittleEndian, PlatformDefault };

/// The key of every cache and index: the file name, in upper case and without folders.
std::string ResourceKey(std::string_view path);

namespace msResourceUtil {

/// ENG for "icon_eng.png"; the base language for a name with no such suffix.
E_LANGUAGE_TYPE GetLanguageType(std::string_view strFileName);

/// Throws std::runtime_error for UTF-8 that ends in the middle of a character.
TextEncoding GetEncodingType(BytesView btData);

/// The bytes as UTF-8, from the encoding that GetEncodingType finds. A byte-order mark is kept. Never throws: what is
/// not well formed reads with replacement characters.
std::string DecodeText(BytesView bytes);

}  // namespace msResourceUtil
}  // namespace mivo
