/*
 * Reads keys from words and samples them over time. ParseCurve goes through the words once,
 * holding the latest ease, and makes a key of every other word through ParseKey; the first word
 * that can't be read ends the parse with an exception. At finds the key before a time through
 * KeyAt, whose binary search relies on the time order that ParseCurve enforces.
 */
#include "engine/animation/curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/strings.h"

namespace mivo {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view why) {
    throw std::invalid_argument(fmt::format("'{}' {}", text, why));
}

glm::vec4 ParsePair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return glm::vec4(ParseKeyNumber(text));
    return {ParseKeyNumber(text.substr(0, comma)), ParseKeyNumber(text.substr(comma + 1)), 0, 0};
}

glm::vec4 ParseTint(std::string_view text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so comparing its end pointer
    // refuses "#ffd0zz". "#ffd040" gives 255, 208 and 64, divided by 255 below.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Refuse(text, "is not a colour like #ffd040");
    }
    return glm::vec4(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255) / 255.0f;
}

Keyframe ParseKey(std::string_view word, KeyKind kind, Ease ease) {
    const size_t colon = word.find(':');
    if (colon == word.npos || colon + 1 == word.size()) Refuse(word, "is neither an ease nor a time:value key");
    const std::string_view value = word.substr(colon + 1);
    return {ParseKeyNumber(word.substr(0, colon)), ease, ParseKeyValue(value, kind),
            std::string(kind == KeyKind::Name ? value : "")};
}

}  // namespace

glm::vec4 Curve::At(float time) const {
    if (keys.empty()) return glm::vec4(1);
    const Keyframe& from = KeyAt(time);
    // The second test keeps `&from + 1` inside the vector. Past this line the next key is later
    // than `time`, so the division below has a positive divisor even where keys share a time.
    if (time <= from.time || &from == &keys.back()) return from.value;
    const Keyframe& to = *(&from + 1);
    // The ease is that of the key being approached. With 0:0.6 and OutBack 0.35:1, time 0.175 is
    // halfway, OutBack gives about 1.088 and the result is about 1.035.
    return glm::mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

const Keyframe& Curve::KeyAt(float time) const {
    // Finds the first key later than `time`, so the last of several keys at one time wins. That
    // makes a jump: 0:0 1:0 1:5 gives 5 at time 1.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return after == keys.begin() ? *after : *(after - 1);
}

float ParseKeyNumber(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    if (!number || !std::isfinite(*number)) Refuse(text, "is not a number");
    return *number;
}

glm::vec4 ParseKeyValue(std::string_view text, KeyKind kind) {
    if (kind == KeyKind::Number) return glm::vec4(ParseKeyNumber(text));
    if (kind == KeyKind::Pair) return ParsePair(text);
    if (kind == KeyKind::Colour) return ParseTint(text);
    if (kind == KeyKind::Switch && text != "on" && text != "off") Refuse(text, "is neither on nor off");
    // A Name comes here too; its text is kept by ParseKey in Keyframe::name.
    return glm::vec4(text == "on" ? 1 : 0);
}

Curve ParseCurve(std::span<const std::string_view> words, KeyKind kind) {
    Curve curve;
    Ease ease = Ease::Linear;
    for (const std::string_view word : words) {
        if (const auto named = ParseEnum<Ease>(word)) {
            // An ease stays in force for all later keys until another is named.
            ease = *named;
            continue;
        }
        Keyframe key = ParseKey(word, kind, ease);
        if (!curve.keys.empty() && key.time < curve.keys.back().time) Refuse(word, "is earlier than the key before it");
        curve.keys.push_back(std::move(key));
    }
    return curve;
}

}  // namespace mivo
