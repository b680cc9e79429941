// JSON as it travels between device and server, within the limits that both sides hold it to.
#pragma once

#include "protocol/document.h"

namespace mivo::protocol {

constexpr std::size_t MaxRequestBytes = 256 * 1024;
constexpr int MaxNesting = 24;

/// Never fails: bytes that are not UTF-8 become the replacement character.
std::string Encode(const Value& value);

/// Nothing for text that is not JSON or nests deeper than MaxNesting.
std::optional<Value> Decode(std::string_view text);

/// Nothing when the value has not the shape of the message.
template <class Message>
std::optional<Message> As(const Value& value) {
    try {
        return value.get<Message>();
    } catch (const Value::exception&) {
        return std::nullopt;
    }
}

}  // namespace mivo::protocol
