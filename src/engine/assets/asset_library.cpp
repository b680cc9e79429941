#include "engine/assets/asset_library.h"

#include <fmt/format.h>

#include "base/per_run.h"
#include "base/strings.h"

namespace mivo {
namespace {

std::string KeyOf(AssetKind kind, std::string_view name) {
    return ToUpper(AssetFileName(kind, name));
}

std::shared_ptr<Bundle> OpenShipped(const Path& file) {
    try {
        return std::make_shared<Bundle>(MapFile(file));
    } catch (const BundleError& error) {
        throw BundleError(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
}

}  // namespace

AssetLibrary& AssetLibrary::Current() {
    return PerRun<AssetLibrary>();
}

void AssetLibrary::OpenBuiltIn(const Path& folder) {
    Bundles shipped;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".bundle") shipped[entry.path().filename()] = OpenShipped(entry.path());
    }
    if (shipped.empty()) throw BundleError(fmt::format("there is no packed content in {}", folder.string()));

    _builtInFolder = std::filesystem::absolute(folder);
    _shipped = std::move(shipped);
    _byPath.clear();
    for (const auto& [name, bundle] : _shipped) {
        for (std::size_t index = 0; index < bundle->Entries().size(); ++index) {
            const std::string& path = bundle->Entries()[index].builtInPath;
            if (!path.empty()) _byPath.emplace(ToUpper(path), Location{bundle.get(), index});
        }
    }
    Reindex();
}

void AssetLibrary::Mount(const std::string& name, std::shared_ptr<Bundle> bundle) {
    Unmount(name);
    const auto shipped = _shipped.find(name);
    if (shipped != _shipped.end() && shipped->second == bundle) return;
    Index(*bundle);
    _mounted[name] = std::move(bundle);
}

void AssetLibrary::Unmount(const std::string& name) {
    if (_mounted.erase(name)) Reindex();
}

std::shared_ptr<Bundle> AssetLibrary::FindBundle(const std::string& name, const BundleVersion& version) const {
    for (const Bundles* bundles : {&_shipped, &_mounted}) {
        const auto found = bundles->find(name);
        if (found != bundles->end() && found->second->Version() == version) return found->second;
    }
    return nullptr;
}

void AssetLibrary::Index(Bundle& bundle) {
    for (std::size_t index = 0; index < bundle.Entries().size(); ++index) {
        _byFileName.insert_or_assign(ToUpper(bundle.Entries()[index].fileName), Location{&bundle, index});
    }
}

void AssetLibrary::Reindex() {
    _byFileName.clear();
    for (const Bundles* bundles : {&_shipped, &_mounted}) {
        for (const auto& [name, bundle] : *bundles) Index(*bundle);
    }
}

AssetPtr<Asset> AssetLibrary::Find(AssetKind kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    if (const auto added = _added.find(key); added != _added.end()) return added->second;
    const auto found = _byFileName.find(key);
    const bool fits = found != _byFileName.end() && found->second.Kind() == kind;
    return Noted(fits ? found->second.bundle->Load(found->second.index) : nullptr, kind, name);
}

AssetPtr<Asset> AssetLibrary::LoadBuiltIn(AssetKind kind, std::string_view path) {
    if (AssetPtr<Asset> added = FindAdded(AssetFileName(kind, FileNamePart(path)))) return added;
    for (auto [each, end] = _byPath.equal_range(ToUpper(path)); each != end; ++each) {
        const Location& location = each->second;
        if (location.Kind() == kind) return Noted(location.bundle->Load(location.index), kind, path);
    }
    return Noted(nullptr, kind, path);
}

std::vector<std::pair<AssetKind, AssetPtr<Asset>>> AssetLibrary::LoadBuiltInFolder(std::string_view folder) {
    const std::string prefix = ToUpper(folder) + '/';
    std::vector<std::pair<AssetKind, AssetPtr<Asset>>> assets;
    for (auto each = _byPath.lower_bound(prefix); each != _byPath.end() && each->first.starts_with(prefix); ++each) {
        const Location& location = each->second;
        if (AssetPtr<Asset> asset = location.bundle->Load(location.index)) assets.emplace_back(location.Kind(), asset);
    }
    return assets;
}

bool AssetLibrary::Contains(AssetKind kind, std::string_view name) const {
    const std::string key = KeyOf(kind, name);
    return _added.contains(key) || _byFileName.contains(key);
}

void AssetLibrary::Add(AssetKind kind, std::string_view name, AssetPtr<Asset> asset) {
    _added[KeyOf(kind, name)] = std::move(asset);
}

AssetPtr<Asset> AssetLibrary::FindAdded(std::string_view fileName) const {
    const auto found = _added.find(ToUpper(fileName));
    return found == _added.end() ? nullptr : found->second;
}

// One asset may be all that holds another, so this goes round until nothing more comes loose.
void AssetLibrary::ReleaseUnused() {
    for (int released = 1; released > 0;) {
        released = 0;
        for (const Bundles* bundles : {&_shipped, &_mounted}) {
            for (const auto& [name, bundle] : *bundles) released += bundle->ReleaseUnused();
        }
    }
}

void AssetLibrary::NoteMissing(std::string_view noun, std::string_view name) {
    _missing.insert(fmt::format("{} {}", noun, name));
}

AssetPtr<Asset> AssetLibrary::Noted(AssetPtr<Asset> asset, AssetKind kind, std::string_view name) {
    if (!asset) NoteMissing(AssetNoun(kind), name);
    return asset;
}

}  // namespace mivo
