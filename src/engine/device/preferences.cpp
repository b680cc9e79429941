/*
 * Keeps named values in a sorted map and writes them to a file behind an MD5 digest that reveals
 * damage. Changes stay in memory, marked by _changed, until Save encodes the whole map; Open
 * checks the digest before it takes anything over.
 */
#include "engine/device/preferences.h"

#include "base/bytes.h"
#include "base/codecs.h"
#include "base/files.h"
#include "base/log.h"

namespace mivo {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file is the names and values as length-prefixed strings, after their digest.
constexpr size_t DigestSize = 16;

Bytes Encode(const Values& values) {
    ByteWriter writer;
    for (const auto& [name, value] : values) {
        writer.WriteString(name);
        writer.WriteString(value);
    }
    return Md5(writer.Data()) + writer.Data();
}

std::optional<Values> Decode(BytesView bytes) {
    // An empty store is still a valid file: 16 bytes of digest and nothing after them.
    if (bytes.size() < DigestSize || !bytes.starts_with(Md5(bytes.substr(DigestSize)))) return std::nullopt;
    Values values;
    ByteReader reader(bytes.substr(DigestSize));
    while (reader.Ok() && reader.Remaining() > 0) {
        std::string name = reader.ReadString();
        values[std::move(name)] = reader.ReadString();
    }
    // A string that runs past the end fails the reader, and then the entries read so far are
    // dropped too.
    return reader.Ok() ? std::optional(values) : std::nullopt;
}

}  // namespace

void Preferences::Open(std::filesystem::path file) {
    *this = {};
    _file = std::move(file);
    if (!FileExists(_file)) return;
    // A file that exists but cannot be read becomes "", which is shorter than a digest and so
    // counts as damaged.
    if (std::optional<Values> values = Decode(ReadFile(_file).value_or(""))) {
        _values = std::move(*values);
        return;
    }
    LogWarning("The preferences in {} are damaged and have been set aside", _file.string());
    std::error_code ignored;
    std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
}

std::optional<std::string> Preferences::Get(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::Set(std::string_view name, std::string_view value) {
    // A missing name differs from every value, even an empty one. Setting the same value again
    // causes no write, and |= keeps an earlier change marked.
    _changed |= Get(name) != value;
    _values[std::string(name)] = value;
}

void Preferences::Remove(std::string_view name) {
    _changed |= _values.erase(std::string(name)) > 0;
}

void Preferences::Clear() {
    _changed |= !_values.empty();
    _values.clear();
}

bool Preferences::Save() {
    if (!_changed || _file.empty()) return true;
    // A failed write leaves the change marked, so the next Save tries again.
    _changed = !WriteFileAtomically(_file, Encode(_values), FileMode::Private);
    return !_changed;
}

}  // namespace mivo
