#include "engine/assets/bundle_cache.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/per_run.h"

namespace mivo {

namespace fs = std::filesystem;

BundleCache& BundleCache::Current() {
    return PerRun<BundleCache>();
}

Path BundleCache::FileOf(std::string_view name, const BundleVersion& version) const {
    if (_folder.empty() || !IsSafeFileName(name)) return {};
    return _folder / fmt::format("{}-{}", version.ToString(), name);
}

bool BundleCache::Contains(std::string_view name, const BundleVersion& version) const {
    return FileExists(FileOf(name, version));
}

// A file's time of last change stands for its last use, so there is no index to keep in step with the folder.
void BundleCache::MarkUsed(std::string_view name, const BundleVersion& version) {
    std::error_code ignored;
    fs::last_write_time(FileOf(name, version), std::chrono::file_clock::from_sys(Clock::UtcNow()), ignored);
}

std::shared_ptr<Bundle> BundleCache::Open(std::string_view name, const BundleVersion& version) {
    if (!Contains(name, version)) return nullptr;
    try {
        MarkUsed(name, version);
        return Bundle::OpenVerified(MapFile(FileOf(name, version)), version);
    } catch (const BundleError& error) {
        LogWarning("The cached bundle {} is dropped: {}", name, error.what());
        std::error_code ignored;
        fs::remove(FileOf(name, version), ignored);
        return nullptr;
    }
}

std::shared_ptr<Bundle> BundleCache::Store(std::string_view name, const BundleVersion& version, Bytes file) {
    if (!IsSafeFileName(name)) throw BundleError("its name is not a plain file name");
    const SharedBytes inMemory = SharedBytes::Holding(std::move(file));
    std::shared_ptr<Bundle> verified = Bundle::OpenVerified(inMemory, version);
    const Path path = FileOf(name, version);
    if (path.empty() || !WriteFileQuickly(path, inMemory.bytes)) {
        LogWarning("The bundle {} could not be cached", name);
        return verified;
    }
    MarkUsed(name, version);
    Trim(path);
    const SharedBytes mapped = MapFile(path);
    return mapped.owner ? std::make_shared<Bundle>(mapped) : verified;
}

void BundleCache::Trim(const Path& keep) {
    std::error_code error;
    std::uintmax_t total = 0;
    std::vector<std::tuple<fs::file_time_type, Path, std::uintmax_t>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
        const std::uintmax_t size = entry.file_size(error);
        if (error) continue;
        total += size;
        if (entry.path() != keep) files.emplace_back(entry.last_write_time(error), entry.path(), size);
    }
    std::ranges::sort(files);
    for (const auto& [lastUse, path, size] : files) {
        if (total > _limit && fs::remove(path, error)) total -= size;
    }
}

}  // namespace mivo
