/*
 * Checks document paths and reads typed values out of JSON fields. Both path checks go through
 * IsPath and differ in the parity of the segment count. The field readers rest on ValueField,
 * which gives null for an absent key, so none of them throws on a missing document or a value of
 * another type.
 */
#include "protocol/document.h"

#include <algorithm>
#include <limits>

#include "base/strings.h"

namespace mivo::protocol {
namespace {

constexpr std::size_t MaxSegments = 4;
constexpr std::size_t MaxSegmentLength = 128;
constexpr const char* TimeKey = "$time";
// The years 1 to 9999, which every clock of the game can hold.
constexpr double EarliestTime = -62'135'596'800e6;
constexpr double EndOfTime = 253'402'300'800e6;

bool IsSegment(std::string_view segment) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    return !segment.empty() && segment.size() <= MaxSegmentLength && std::ranges::all_of(segment, allowed);
}

// Names and ids alternate, so parity 0 means a document and 1 a collection: "users/ab12" has two
// segments, "users/ab12/items" three.
bool IsPath(std::string_view path, std::size_t parity) {
    const auto segments = Split(path, '/');
    return segments.size() % 2 == parity && segments.size() <= MaxSegments && std::ranges::all_of(segments, IsSegment);
}

}  // namespace

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the id. The
// view points into `path` and must not outlive it.
std::string_view Document::Id() const {
    return std::string_view(path).substr(path.rfind('/') + 1);
}

std::string_view Document::Collection() const {
    return std::string_view(path).substr(0, path.rfind('/'));
}

bool IsDocumentPath(std::string_view path) {
    return !path.empty() && IsPath(path, 0);
}

bool IsCollectionPath(std::string_view path) {
    return IsPath(path, 1);
}

Value TimeValue(std::optional<Timestamp> time) {
    if (!time) return nullptr;
    return {{TimeKey, time->time_since_epoch().count()}};
}

std::optional<Timestamp> AsTime(const Value& value) {
    const Value& count = ValueField(value, TimeKey);
    if (!count.is_number_integer()) return std::nullopt;
    // Checked as a double before the conversion, because an unsigned count above the 64-bit signed
    // range would wrap to a negative time.
    if (count.get<double>() < EarliestTime || count.get<double>() >= EndOfTime) return std::nullopt;
    return Timestamp(std::chrono::microseconds(count.get<std::int64_t>()));
}

const Value& ValueField(const FieldMap& fields, std::string_view key) {
    // Static, so that the returned reference stays valid. A found value lives only as long as
    // `fields`.
    static const Value missing;
    const auto found = fields.find(key);
    return found == fields.end() ? missing : *found;
}

std::string TextField(const FieldMap& fields, std::string_view key) {
    const Value& value = ValueField(fields, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

int IntField(const FieldMap& fields, std::string_view key) {
    using Limits = std::numeric_limits<int>;
    const Value& value = ValueField(fields, key);
    if (!value.is_number()) return 0;
    // Casting a double outside int's range is undefined, hence the clamp: 3e9 reads as 2147483647.
    // A fraction is cut off, so 2.9 reads as 2.
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

bool BoolField(const FieldMap& fields, std::string_view key) {
    const Value& value = ValueField(fields, key);
    // Numbers count too: 1 is true, but 0.5 is false, since IntField cuts it to 0.
    return value.is_boolean() ? value.get<bool>() : IntField(fields, key) != 0;
}

}  // namespace mivo::protocol
