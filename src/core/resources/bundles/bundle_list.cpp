/*
 * Turns the binary bundle list into msBundleInfoList and back. Parsing runs through small readers
 * that share one ByteReader: a bad value marks the reader as failed, reading winds down, and
 * ParseBundleList checks the reader once at the end, so no half-read list gets out.
 * WriteBundleList must put down the same fields in the same order as the readers take them, since
 * the format has no field names.
 */
#include "core/resources/bundles/bundle_list.h"

#include <algorithm>

#include "base/files.h"

namespace mivo {
namespace {

/// A count and as many items. Every item takes at least a byte, which bounds the count.
template <class ReadItem>
auto ReadCounted(ByteReader& reader, ReadItem readItem) {
    // The call inside decltype is not evaluated, so it consumes nothing from the reader.
    std::vector<decltype(readItem(reader))> items;
    const auto count = reader.Read<std::int32_t>();
    // The negative test comes first because the cast would turn -1 into a huge number. A count of
    // 5 with 3 bytes left fails here, before the loop reads an item.
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining()) reader.Fail();
    while (reader.Ok() && std::ssize(items) < count) items.push_back(readItem(reader));
    return items;
}

std::string ReadFileName(ByteReader& reader) {
    std::string name = reader.ReadString();
    // The name is still returned after a failure; ParseBundleList then throws the whole list away.
    if (!IsSafeFileName(name)) reader.Fail();
    return name;
}

std::int64_t ReadFileSize(ByteReader& reader) {
    // Far above any real file, and low enough that the sum of a whole list cannot overflow.
    constexpr std::int64_t Largest = std::int64_t{1} << 36;
    const auto size = reader.Read<std::int64_t>();
    // The limit is 68,719,476,736 bytes. A negative size is refused too, as it would lower the
    // download total.
    if (size < 0 || size > Largest) reader.Fail();
    return size;
}

msBundleInfo ReadBundle(ByteReader& reader) {
    msBundleInfo bundle;
    bundle._bundle_name = ReadFileName(reader);
    const std::optional<BundleVersion> version = BundleVersion::Parse(reader.ReadString());
    if (!version) reader.Fail();
    // The default version only lets the function run on to its end, as the reader has failed
    // already.
    bundle._version = version.value_or(BundleVersion());
    bundle._file_size = ReadFileSize(reader);
    bundle._asset_names = ReadCounted(reader, ReadFileName);
    return bundle;
}

msTextBundleInfo ReadDataFile(ByteReader& reader) {
    // Braces evaluate their items from left to right, which fixes the order of the reads: name,
    // version, size. Function arguments in parentheses would not promise that.
    return {ReadFileName(reader), reader.ReadString(), ReadFileSize(reader)};
}

}  // namespace

const msTextBundleInfo* msBundleInfoList::FindDataFile(std::string_view name) const {
    // With duplicate names the first one wins. The pointer holds only as long as the vector is not
    // changed.
    const auto found = std::ranges::find(_text_bundle_info_list, name, &msTextBundleInfo::_bundle_name);
    return found == _text_bundle_info_list.end() ? nullptr : &*found;
}

std::optional<msBundleInfoList> ParseBundleList(BytesView bytes) {
    ByteReader reader(bytes);
    // The order in the braces matters here as well: the bundles stand before the data files.
    msBundleInfoList list{ReadCounted(reader, ReadBundle), ReadCounted(reader, ReadDataFile)};
    if (!reader.Ok()) return std::nullopt;
    return list;
}

Bytes WriteBundleList(const msBundleInfoList& list) {
    ByteWriter writer;
    writer.Write(static_cast<std::int32_t>(list._bundle_info_list.size()));
    for (const msBundleInfo& bundle : list._bundle_info_list) {
        writer.WriteString(bundle._bundle_name);
        // The version travels as text, because ReadBundle parses it from a string.
        writer.WriteString(bundle._version.ToString());
        writer.Write(bundle._file_size);
        writer.Write(static_cast<std::int32_t>(bundle._asset_names.size()));
        for (const std::string& name : bundle._asset_names) writer.WriteString(name);
    }
    writer.Write(static_cast<std::int32_t>(list._text_bundle_info_list.size()));
    for (const msTextBundleInfo& file : list._text_bundle_info_list) {
        writer.WriteString(file._bundle_name);
        writer.WriteString(file._version);
        writer.Write(file._file_size);
    }
    return writer.Take();
}

}  // namespace mivo
