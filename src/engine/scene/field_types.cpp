/*
 * Turns attribute text into flags, vectors and colours, and cuts lists into items. The vector
 * parsers share one template, and a colour's name is first swapped for its hex code, then read
 * like one. Text that does not fit gives an empty optional, never a default value.
 */
#include "engine/scene/field_types.h"

namespace mivo {
namespace {

template <class Vector>
std::optional<Vector> ParseVector(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 1 && std::ssize(words) != Vector::length()) return std::nullopt;
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) {
        // A lone word has index 0 for each i, so "2" becomes (2, 2) in a Vec2.
        const auto number = ParseNumber<float>(words[i % words.size()]);
        if (!number) return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}

}  // namespace

std::optional<bool> FieldType<bool>::Parse(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

std::optional<Vec2> FieldType<Vec2>::Parse(std::string_view text) {
    return ParseVector<Vec2>(text);
}

std::optional<glm::vec4> FieldType<glm::vec4>::Parse(std::string_view text) {
    return ParseVector<glm::vec4>(text);
}

std::optional<Color> FieldType<Color>::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "#000"}, {"white", "#fff"},  {"red", "#f00"},       {"green", "#008000"},
        {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ffa500"}, {"purple", "#a020f0"}};
    for (const auto& [name, code] : Named) {
        if (text == name) text = code;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Three or four characters mean one digit per channel, six or eight mean two; five or seven
    // match neither length and are refused.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // Alpha keeps this 1 when the code gives only three channels.
    glm::vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        unsigned level = 0;
        if (std::from_chars(text.data(), text.data() + digits, level, 16).ptr != text.data() + digits) return {};
        // Divides by the highest level, so that "f" and "ff" both give 1, while "80" gives 128 /
        // 255, about 0.5.
        channels[i] = static_cast<float>(level) / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<std::string_view> ListItems(std::string_view text) {
    if (Trim(text).empty()) return {};
    std::vector<std::string_view> items = Split(text, ',');
    for (std::string_view& item : items) item = Trim(item);
    return items;
}

}  // namespace mivo
