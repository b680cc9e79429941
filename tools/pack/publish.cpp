/*
 * Groups the assets into bundles, packs them in parallel and lays them out on two shelves, one for
 * the host and one for the built-in folder. Each shelf remembers the names put on it and gathers
 * the list that describes them. Closing a shelf writes that list and then deletes the files it was
 * not given, so everything must be put before the close.
 */
#include "pack/publish.h"

#include <set>

#include "base/codecs.h"
#include "base/compression.h"
#include "core/resources/bundles/bundle_list.h"
#include "pack/parallel.h"

namespace mivo::pack {
namespace {

/// A folder whose own files are all ours, and the list that describes them. Subfolders are left alone.
class Shelf {
public:
    explicit Shelf(Path folder) : _folder(std::move(folder)) {}

    void Put(const std::string& name, BytesView bytes) {
        // Noted before the comparison, so that a file left as it is also survives the sweep.
        _names.insert(name);
        // Equal bytes end the call here, and the file is not counted as written.
        if (const SharedBytes old = MapFile(_folder / name); old.owner && old.bytes == bytes) return;
        if (!WriteFileQuickly(_folder / name, bytes))
            throw std::runtime_error("cannot write " + (_folder / name).string());
        ++written;
    }

    /// The list comes last and the sweep after it, so a game that is reading the folder finds all that a list names.
    void Close(const Cache& cache) {
        const Bytes plain = WriteBundleList(list);
        // Going through Put also notes the list's own name; without that the sweep would delete
        // it.
        Put(std::string(BundleListFileName), cache.Get("lzma-1", {plain}, [&] { return LzmaEncode(plain); }));
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (entry.is_regular_file() && !_names.contains(entry.path().filename())) remove(entry.path());
        }
    }

    msBundleInfoList list;
    int written = 0;

private:
    Path _folder;
    std::set<std::string> _names;
};

struct BundleFile {
    BundlePlace place;
    std::vector<PackedAsset> assets;
    Bytes bytes;
};

// The assets arrive sorted by upper-case file name and the groups by place, so the same assets
// give the same bundles in whatever order the jobs finished.
std::vector<BundleFile> MakeBundles(const Outputs& outputs) {
    std::map<BundlePlace, std::vector<PackedAsset>> groups;
    for (const auto& [key, placed] : outputs.Assets()) groups[placed.bundle].push_back(placed.asset);
    std::vector<BundleFile> bundles;
    bundles.reserve(groups.size());
    for (auto& [place, assets] : groups) bundles.push_back({place, std::move(assets)});
    // Each job writes only to its own element and the vector no longer grows, so no lock is
    // needed.
    InParallel(bundles.size(), [&](std::size_t index) { bundles[index].bytes = WriteBundle(bundles[index].assets); });
    return bundles;
}

void PutBundle(Shelf& shelf, const BundleFile& file) {
    // The bundle is read back from its packed bytes, so the version and asset names in the list
    // are those of the file itself.
    const Bundle bundle(SharedBytes{file.bytes});
    msBundleInfo info{
        ._bundle_name = file.place.fileName, ._version = bundle.Version(), ._file_size = std::ssize(file.bytes)};
    for (const Bundle::Entry& entry : bundle.Entries()) info._asset_names.push_back(entry.fileName);
    shelf.list._bundle_info_list.push_back(std::move(info));
    shelf.Put(file.place.fileName, file.bytes);
}

}  // namespace

int Publish(const Context& context, const Path& folder) {
    Shelf builtIn(folder / "builtin");
    Shelf host(folder / "host/Android/Live" / MIVO_VERSION);
    for (const BundleFile& bundle : MakeBundles(context.outputs)) {
        PutBundle(host, bundle);
        // Every bundle goes to the host; the built-in folder and its list get only the shipped
        // ones.
        if (bundle.place.shipped) PutBundle(builtIn, bundle);
    }
    for (const auto& [name, bytes] : context.outputs.DataFiles()) {
        // A file called "words.en.bin" is listed as "words", and a name without a dot is kept
        // whole.
        host.list._text_bundle_info_list.push_back(
            {name.substr(0, name.find('.')), ToHex(Md5(bytes)), std::ssize(bytes)});
        host.Put(name, bytes);
    }
    // These files get no entry in the list, but Put saves them from the sweep.
    for (const auto& [name, bytes] : context.outputs.BuiltInFiles()) builtIn.Put(name, bytes);
    builtIn.Close(context.cache);
    host.Close(context.cache);
    return builtIn.written + host.written;
}

}  // namespace mivo::pack
