#include "data/content/content_cache.h"

#include "base/compression.h"
#include "base/files.h"
#include "base/log.h"
#include "core/resources/content_paths.h"
#include "core/resources/download/download_manager.h"
#include "core/settings/game_config.h"
#include "engine/device/device.h"

namespace mivo {
namespace {

/// The file's name in the settings and in the bundle list.
std::string SettingsName(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

const Path& _GetLocalPath() {
    return Device::Current().homeFolder;
}

void _SaveBytes(const DownLoadInfo& download) {
    // The downloader has taken one layer off; the cache holds the file as the host has it.
    const Bytes bytes = download._is_compress ? LzmaEncode(download.Byte()) : download.Byte();
    // The file comes first, so that a recorded length never vouches for a file that was not written.
    if (!WriteFileAtomically(_GetLocalPath() / download._fileName, bytes)) {
        return LogWarning("Could not cache {}", download._fileName);
    }
    GameConfig::Set(SettingsName(download._fileName), bytes.size());
    GameConfig::Save();
}

/// What is no text in any encoding is passed on raw, for the taker to refuse.
std::string TextOf(const DownLoadInfo& download) {
    try {
        return DownloadManager::Instance().GetDownloadText(download._fileName);
    } catch (const std::runtime_error&) {
        return download.Byte();
    }
}

void Queue(const std::string& fileName, const std::string& address, DownLoadInfo::Callback callback) {
    DownloadManager& downloader = DownloadManager::Instance();
    downloader.RemoveDownLoadInfo(fileName);
    downloader.AddDownLoad({fileName, address, std::move(callback)});
}

void FetchFromHost(const std::string& fileName, const TakeContent& take) {
    Queue(fileName, ContentPaths::Current().host, [take](const DownLoadInfo& download, bool error) {
        if (error) {
            DownloadManager::Instance().p_error_key = DownloadManager::ErrorKeyFor(download._fileName);
        } else if (take(TextOf(download), ContentSource::Host)) {
            _SaveBytes(download);
        }
    });
}

}  // namespace

bool _CheckReadFile(const std::string& fileName) {
    const std::string name = SettingsName(fileName);
    if (name.empty()) return false;
    const std::optional<msBundleInfoList>& list = DownloadManager::Instance().bundleInfoList;
    if (!list) return true;
    const msTextBundleInfo* listed = list->FindDataFile(name);
    return listed && GameConfig::Get<std::int64_t>(name) == listed->_file_size &&
           FileExists(_GetLocalPath() / fileName);
}

void FetchContent(const std::string& fileName, TakeContent take) {
    if (!_CheckReadFile(fileName)) return FetchFromHost(fileName, take);
    Queue(fileName, FolderUrl(_GetLocalPath()), [take](const DownLoadInfo& download, bool error) {
        const bool taken = !error && !download.Byte().empty() && take(TextOf(download), ContentSource::Cache);
        if (!taken) FetchFromHost(download._fileName, take);
    });
}

}  // namespace mivo
