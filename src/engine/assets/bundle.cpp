#include "engine/assets/bundle.h"

#include "base/strings.h"
#include "engine/assets/decoder.h"

namespace mivo {
namespace {

constexpr BytesView Signature = "MIVOBDL1";
constexpr std::size_t HeaderSize = Signature.size() + BundleVersion::Size;

Bundle::Entry ReadNames(ByteReader& reader) {
    const std::optional<AssetKind> kind = ParseEnum<AssetKind>(reader.ReadString());
    Bundle::Entry entry{kind.value_or(AssetKind{}), reader.ReadString(), reader.ReadString()};
    if (!reader.Ok()) throw BundleError("the table of contents is cut short");
    if (!kind) throw BundleError("an asset is of no known kind");
    if (!IsSafeFileName(entry.fileName)) throw BundleError("an asset's name is not a plain file name");
    return entry;
}

// Nothing is reserved for the count, so one that is absurd only runs into the end of the file.
std::vector<Bundle::Entry> ReadEntries(ByteReader& reader) {
    std::vector<Bundle::Entry> entries;
    std::vector<std::uint32_t> lengths;
    for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
        entries.push_back(ReadNames(reader));
        lengths.push_back(reader.Read<std::uint32_t>());
    }
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].bytes = reader.ReadBytes(lengths[index]);
    if (!reader.Ok() || reader.Remaining() > 0) throw BundleError("the assets' lengths do not add up to the file's");
    return entries;
}

}  // namespace

Bytes WriteBundle(std::span<const PackedAsset> assets) {
    ByteWriter content;
    content.Write(static_cast<std::uint32_t>(assets.size()));
    for (const PackedAsset& asset : assets) {
        content.WriteString(EnumName(asset.kind));
        content.WriteString(AssetFileName(asset.kind, asset.name));
        content.WriteString(asset.builtInPath);
        content.Write(static_cast<std::uint32_t>(asset.bytes.size()));
    }
    for (const PackedAsset& asset : assets) content.WriteBytes(asset.bytes);

    ByteWriter file;
    file.WriteBytes(Signature);
    BundleVersion::OfContent(content.Data()).Write(file);
    file.WriteBytes(content.Data());
    return file.Take();
}

Bundle::Bundle(SharedBytes file) : _file(std::move(file)) {
    ByteReader reader(_file.bytes);
    if (reader.ReadBytes(Signature.size()) != Signature) throw BundleError("it is missing, or no bundle");
    _version = BundleVersion::Read(reader);
    _entries = ReadEntries(reader);
    _decoded.resize(_entries.size());
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        _indexByKey.emplace(ToUpper(_entries[index].fileName), index);
    }
}

std::shared_ptr<Bundle> Bundle::OpenVerified(SharedBytes file, const BundleVersion& expected) {
    if (file.bytes.size() < HeaderSize || BundleVersion::OfContent(file.bytes.substr(HeaderSize)) != expected) {
        throw BundleError("its content is not that of the listed version");
    }
    auto bundle = std::make_shared<Bundle>(std::move(file));
    if (bundle->Version() != expected) throw BundleError("it claims another version than the listed one");
    return bundle;
}

AssetPtr<Asset> Bundle::Load(std::size_t index) {
    const Entry& entry = _entries.at(index);
    if (!_decoded[index])
        _decoded[index] = DecodeAsset(entry.kind, {AssetStem(entry.fileName), entry.bytes, _file.owner});
    return _decoded[index];
}

AssetPtr<Asset> Bundle::Load(std::string_view fileName, std::optional<AssetKind> kind) {
    const auto found = _indexByKey.find(ToUpper(fileName));
    if (found == _indexByKey.end() || (kind && _entries[found->second].kind != kind)) return nullptr;
    return Load(found->second);
}

int Bundle::ReleaseUnused() {
    int released = 0;
    for (AssetPtr<Asset>& asset : _decoded) {
        if (asset.use_count() != 1) continue;
        asset.reset();
        ++released;
    }
    return released;
}

}  // namespace mivo
