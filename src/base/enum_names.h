// Enums that know their members' names, from one declaration.
#pragma once

#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enum class at namespace scope. Values, where given, are integer literals:
///     MIVO_ENUM(Suit, Hearts, Spades = 4, Clubs);
#define MIVO_ENUM(Name, ...)                                            \
    enum class Name : int;                                              \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    enum class Name : int { __VA_ARGS__ }

/// The same inside a class.
#define MIVO_MEMBER_ENUM(Name, ...)                                            \
    enum class Name : int;                                                     \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                                   \
    }                                                                          \
    enum class Name : int { __VA_ARGS__ }

namespace mivo {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

/// Every member, in declaration order.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromInt(int number) {
    const auto value = static_cast<E>(number);
    return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

}  // namespace mivo
