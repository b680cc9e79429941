#include "protocol/wire.h"

namespace mivo::protocol {
namespace {

// Copying, comparing and printing a value all recurse, so depth is refused before a value exists.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted && c == '\\') ++i;
        if (quoted) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > MaxNesting) return true;
    }
    return false;
}

}  // namespace

std::string Encode(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::optional<Value> Decode(std::string_view text) {
    if (NestsTooDeeply(text)) return std::nullopt;
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Value>(std::in_place, std::move(value));
}

}  // namespace mivo::protocol
