// How the text of a template attribute becomes a value. Specialise FieldType to teach it another type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/strings.h"
#include "engine/assets/asset.h"
#include "engine/scene/geometry.h"

namespace mivo {

/// `static std::optional<T> Parse(std::string_view)` gives nothing for a text that is no T.
template <class T>
struct FieldType;

template <class T>
requires std::is_arithmetic_v<T>
struct FieldType<T> {
    static std::optional<T> Parse(std::string_view text) { return ParseNumber<T>(text); }
};

/// By member name.
template <NamedEnum T>
struct FieldType<T> {
    static std::optional<T> Parse(std::string_view text) { return ParseEnum<T>(text); }
};

/// "true" or "false".
template <>
struct FieldType<bool> {
    static std::optional<bool> Parse(std::string_view text);
};

template <>
struct FieldType<std::string> {
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

/// "x y", or one number for both.
template <>
struct FieldType<Vec2> {
    static std::optional<Vec2> Parse(std::string_view text);
};

/// Four numbers, or one for all.
template <>
struct FieldType<glm::vec4> {
    static std::optional<glm::vec4> Parse(std::string_view text);
};

/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
template <>
struct FieldType<Color> {
    static std::optional<Color> Parse(std::string_view text);
};

/// By name; an empty name is no asset.
template <class T>
struct FieldType<AssetPtr<T>> {
    static std::string_view Catalogue() { return AssetNoun(T::Kind); }
    static std::optional<AssetPtr<T>> Parse(std::string_view text) {
        return text.empty() ? nullptr : FindAsset<T>(text);
    }
};

/// Set when the template names the field at all.
template <class T>
struct FieldType<std::optional<T>> {
    static std::optional<std::optional<T>> Parse(std::string_view text) {
        auto value = FieldType<T>::Parse(text);
        if (!value) return std::nullopt;
        return std::optional<std::optional<T>>(std::in_place, std::move(value));
    }
};

/// The trimmed items of a comma-separated list; none for an empty text.
std::vector<std::string_view> ListItems(std::string_view text);

template <class T>
struct FieldType<std::vector<T>> {
    static std::string_view Catalogue() requires requires { FieldType<T>::Catalogue(); }
    { return FieldType<T>::Catalogue(); }

    static std::optional<std::vector<T>> Parse(std::string_view text) {
        std::vector<T> values;
        for (const std::string_view item : ListItems(text)) {
            auto value = FieldType<T>::Parse(item);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

}  // namespace mivo
