// All the content within reach: the bundles that ship with the game, and those mounted over them later.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/bundle.h"

namespace mivo {

/// Names and paths compare without regard to letter case. Main thread only.
class AssetLibrary {
public:
    static AssetLibrary& Current();

    /// Mounts the "*.bundle" files of the built-in folder, which alone have built-in paths. Only their tables of
    /// contents are read. Throws BundleError, with a line for the player, when there is none or one is damaged.
    void OpenBuiltIn(const Path& folder);
    const Path& BuiltInFolder() const { return _builtInFolder; }

    /// Its assets are found from now on, in place of any earlier ones of the same names.
    void Mount(const std::string& name, std::shared_ptr<Bundle> bundle);
    /// Takes back a Mount, uncovering the shipped copies. Assets that were read from the bundle live on.
    void Unmount(const std::string& name);
    /// The shipped or mounted bundle of that name, if it is that version.
    std::shared_ptr<Bundle> FindBundle(const std::string& name, const BundleVersion& version) const;

    /// These two note what they cannot find as missing.
    AssetPtr<Asset> Find(AssetKind kind, std::string_view name);
    AssetPtr<Asset> LoadBuiltIn(AssetKind kind, std::string_view path);
    /// Everything whose built-in path lies under the folder, with its kind.
    std::vector<std::pair<AssetKind, AssetPtr<Asset>>> LoadBuiltInFolder(std::string_view folder);
    /// Whether Find would find it; nothing is decoded or noted.
    bool Contains(AssetKind kind, std::string_view name) const;

    /// Puts an asset made in memory before all the packed ones, for the rest of the run.
    template <class T>
    void Add(std::string_view name, const std::shared_ptr<T>& asset) {
        if constexpr (!std::is_const_v<T>)
            asset->SetName(std::string(T::Kind == AssetKind::Text ? AssetStem(name) : name));
        Add(T::Kind, name, asset);
    }
    void Add(AssetKind kind, std::string_view name, AssetPtr<Asset> asset);
    /// An asset that was added, by its file name; null when there is none.
    AssetPtr<Asset> FindAdded(std::string_view fileName) const;

    /// Frees the decoded assets that nothing refers to. They are decoded again when next asked for.
    void ReleaseUnused();

    /// Records a request that came to nothing, such as "sprite coin".
    void NoteMissing(std::string_view noun, std::string_view name);
    const std::set<std::string>& Missing() const { return _missing; }

private:
    struct Location {
        Bundle* bundle;
        std::size_t index;

        AssetKind Kind() const { return bundle->Entries()[index].kind; }
    };
    using Bundles = std::map<std::string, std::shared_ptr<Bundle>>;

    void Index(Bundle& bundle);
    void Reindex();
    AssetPtr<Asset> Noted(AssetPtr<Asset> asset, AssetKind kind, std::string_view name);

    Path _builtInFolder;
    Bundles _shipped;
    Bundles _mounted;
    std::unordered_map<std::string, Location> _byFileName;
    std::multimap<std::string, Location> _byPath;
    std::map<std::string, AssetPtr<Asset>> _added;
    std::set<std::string> _missing;
};

}  // namespace mivo
