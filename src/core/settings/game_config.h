// The device's settings: each kept in the preferences under a digest of its name, with its value enciphered.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/strings.h"

namespace mivo::GameConfig {

/// Later reads see it at once; it is sure to be on the disk only after Save.
void Set(std::string_view strName, std::string_view value);

template <class T>
requires std::is_arithmetic_v<T>
void Set(std::string_view strName, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        Set(strName, value ? "True" : "False");
    } else {
        Set(strName, fmt::to_string(value));
    }
}

/// Nothing when the name is absent, or its value cannot be deciphered.
std::optional<std::string> Get(std::string_view strName);

/// A text that is no such number reads as 0, and only "True" reads as true.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> Get(std::string_view strName) {
    const std::optional<std::string> text = Get(strName);
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return *text == "True";
    } else {
        return ParseNumber<T>(Trim(*text)).value_or(0);
    }
}

void Delete(std::string_view strName);
void Save();

/// The bytes of the digest in decimal, with nothing between them. Stored names depend on this exact form.
std::string EncodeMD5(std::string_view strValue);

/// How the key and the value become bytes. What is stored uses UTF-8.
enum class TextEncoding { Utf8, Utf16 };

std::string EncodeTripleDES(std::string_view strValue, TextEncoding encoding = TextEncoding::Utf8);
std::optional<std::string> DecodeTripleDES(std::string_view strValue, TextEncoding encoding = TextEncoding::Utf8);

}  // namespace mivo::GameConfig
