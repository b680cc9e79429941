/*
 * Turns the protocol's messages into JSON and back. The two form macros expand to a to_json and
 * from_json for each type, which the JSON library finds by overload when a message is converted.
 * Reading passes each message member through ReadMember, and nested messages and lists come back
 * to these same functions. A wrong shape throws a library exception, which As turns into an empty
 * result.
 */
#include "protocol/messages.h"

#include <limits>

namespace mivo::protocol {
namespace {

template <NamedEnum E>
E EnumFromJson(const Value& json) {
    if (const auto value = ParseEnum<E>(json.get<std::string>())) return *value;
    // Derived from Value::exception like the library's own errors, so As catches an unknown name
    // as it does a wrong type.
    throw Value::other_error::create(501, "not a member of the enum", &json);
}

/// The library would read a number with a fraction, or true, as an integer, and one too large for it is undefined
/// behaviour. A member that is an integer takes only an integer that fits.
template <class T>
void ReadMember(const Value& json, const char* name, T& member) {
    // at() throws when the key is absent, so a sender must give every member, even one that has a
    // default in its struct. Keys that no member asks for are ignored.
    const Value& value = json.at(name);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        // Unsigned comes first because is_number_integer is also true for unsigned values, and a
        // huge one read as signed would turn negative. For an int member, 3000000000 is above
        // 2147483647 and fails; 1.0 is stored as a float and fails too.
        const bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= std::uint64_t{Limits::max()}
                          : value.is_number_integer() ? value.get<std::int64_t>() >= std::int64_t{Limits::min()} &&
                                                            value.get<std::int64_t>() <= std::int64_t{Limits::max()}
                                                      : false;
        if (!fits) throw Value::type_error::create(302, std::string(name) + " is no integer that fits", &value);
    }
    value.get_to(member);
}

}  // namespace

bool IsWriterName(std::string_view name) {
    // A collection path may have three segments, such as "a/b/c"; ruling out the slash leaves
    // exactly one.
    return name.find('/') == std::string_view::npos && IsCollectionPath(name);
}

#define MIVO_ENUM_FORM(Type)                         \
    void to_json(Value& json, const Type& value) {   \
        json = EnumName(value);                      \
    }                                                \
    void from_json(const Value& json, Type& value) { \
        value = EnumFromJson<Type>(json);            \
    }

// The library's paste macro calls this with one member name at a time, so the JSON and the object
// are reached by the parameter names of the enclosing function. The member's name is the key, so
// renaming a member changes the wire format.
#define MIVO_READ_MEMBER(member) ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member);

// The library's own macro makes inline functions, which every user of the header would compile again.
#define MIVO_MESSAGE_FORM(Type, ...)                                             \
    void to_json(Value& nlohmann_json_j, const Type& nlohmann_json_t) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__)) \
    }                                                                            \
    void from_json(const Value& nlohmann_json_j, Type& nlohmann_json_t) {        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIVO_READ_MEMBER, __VA_ARGS__)) \
    }

// clang-format off
MIVO_ENUM_FORM(WriteKind)
MIVO_ENUM_FORM(Outcome)
MIVO_MESSAGE_FORM(Document, path, fields, version)
MIVO_MESSAGE_FORM(Write, kind, path, fields)
MIVO_MESSAGE_FORM(Filter, field, equals)
MIVO_MESSAGE_FORM(Order, field, descending)
MIVO_MESSAGE_FORM(Query, collection, where, orderBy, limit)
MIVO_MESSAGE_FORM(Session, account, token, email)
MIVO_MESSAGE_FORM(TestAccount, provider, name, password)
MIVO_MESSAGE_FORM(Credential, credential)
MIVO_MESSAGE_FORM(GetRequest, path)
MIVO_MESSAGE_FORM(Found, documents)
MIVO_MESSAGE_FORM(ChangesRequest, since, waitingWriter)
MIVO_MESSAGE_FORM(Expectation, path, version)
MIVO_MESSAGE_FORM(Commit, writer, number, writes, expected, since)
MIVO_MESSAGE_FORM(CommitAnswer, outcome, documents)
MIVO_MESSAGE_FORM(Event, number, name, parameters)
MIVO_MESSAGE_FORM(EventBatch, writer, events)
// clang-format on

}  // namespace mivo::protocol
