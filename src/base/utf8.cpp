/*
 * Decodes and encodes UTF-8, and converts it to and from UTF-16 bytes. TryPop does the strict
 * decoding that the other readers rest on: PopCodePoint turns its failure into the replacement
 * character, IsValidUtf8 into false. Even a failure takes one byte off the text, so the loops that
 * run until the text is empty come to an end.
 */
#include "base/utf8.h"

#include <bit>
#include <optional>

namespace mivo {
namespace {

/// The lowest code point that needs each length; anything lower is an overlong form.
constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// On failure only the lead byte is gone and the bytes after it are tried afresh: E2 82 41 gives
// two failures and then 'A'.
std::optional<char32_t> TryPop(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    // A single leading 1 bit marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

    // For E2 82 AC the mask is 0x7F >> 3 = 0x0F, which leaves 2; the two bytes after it bring that
    // to 0x82 and then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (const unsigned char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < LowestOfLength[length] || !IsScalar(codePoint)) return std::nullopt;
    text.remove_prefix(length - 1);
    return codePoint;
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
    return TryPop(text).value_or(ReplacementCharacter);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = ReplacementCharacter;
    int length = 4;
    while (codePoint < LowestOfLength[length]) --length;
    // For length 3 this is 0x1FE0. The cast to char below keeps only the low byte, so 0x20AC gets
    // the lead E0 | 2 = E2.
    const char32_t leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | codePoint >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (codePoint >> 6 * rest & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += PopCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::string Utf16ToUtf8(std::string_view bytes, std::endian order) {
    const auto unitAt = [&](std::size_t at) -> char32_t {
        // Covers an odd last byte, and also the look past the end when a high surrogate comes
        // last.
        if (at + 1 >= bytes.size()) return ReplacementCharacter;
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return order == std::endian::little ? second << 8 | first : first << 8 | second;
    };
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t codePoint = unitAt(at);
        // A high surrogate pairs only with a low one right after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10 | 0x200) = 0x1F600. One left alone is replaced in AppendUtf8.
        if ((codePoint & 0xFC00) == 0xD800 && (unitAt(at + 2) & 0xFC00) == 0xDC00) {
            at += 2;
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (unitAt(at) & 0x3FF));
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string Utf8ToUtf16(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const char32_t codePoint : DecodeUtf8(text)) {
        // 0x1F600 gives 0xF600 >> 10 = 0x3D, so D83D. Subtracting 0x10000 leaves the low ten bits
        // alone, so the second unit can take them straight from the code point.
        if (codePoint >= 0x10000) append(0xD800 | (codePoint - 0x10000) >> 10);
        append(codePoint >= 0x10000 ? 0xDC00 | (codePoint & 0x3FF) : codePoint);
    }
    return bytes;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TryPop(text)) return false;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) PopCodePoint(text);
    return length;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) PopCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace mivo
