// A document: a JSON object stored under a path such as "users/ab12/items/3".
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mivo::protocol {

using Value = nlohmann::json;
/// A JSON object; null stands for a document that does not exist.
using FieldMap = nlohmann::json;

struct Document {
    std::string path;
    FieldMap fields;
    /// The number of its owner's commit that last wrote or deleted it; 0 when none has.
    std::int64_t version = 0;

    bool Exists() const { return fields.is_object(); }
    std::string_view Id() const;
    std::string_view Collection() const;
};

/// Paths alternate collection names and document ids, each of 1 to 128 letters, digits, '-', '_' and '.'.
bool IsDocumentPath(std::string_view path);
bool IsCollectionPath(std::string_view path);

/// Stored as {"$time": microseconds since 1970}; an absent time is stored as null.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;
Value TimeValue(std::optional<Timestamp> time);
std::optional<Timestamp> AsTime(const Value& value);

/// Readers that forgive: a key that is missing or of another type reads as null, empty, 0 or false.
const Value& ValueField(const FieldMap& fields, std::string_view key);
std::string TextField(const FieldMap& fields, std::string_view key);
int IntField(const FieldMap& fields, std::string_view key);
bool BoolField(const FieldMap& fields, std::string_view key);

}  // namespace mivo::protocol
