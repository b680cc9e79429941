/*
 * Works on text byte by byte. The letter case and replacement functions build new strings, while
 * trimming and splitting only cut views, so the caller's text must outlive those.
 */
#include "base/strings.h"

#include <algorithm>

namespace mivo {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes outside the 26 letters, those of multi-byte UTF-8 characters among them, stay as
        // they are.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. Replacements
    // are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest counts even when it is empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(WhiteSpace, start)) != std::string_view::npos;) {
        const size_t end = std::min(text.find_first_of(WhiteSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace mivo
