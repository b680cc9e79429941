// One request to the downloader and, after it has succeeded, its result.
#pragma once

#include <functional>
#include <string>

#include "base/bytes.h"
#include "core/resources/asset_name.h"

namespace mivo {

class DownLoadInfo {
public:
    using Callback = std::function<void(const DownLoadInfo&, bool error)>;

    /// The file's name, without any folders, is appended to `web_url`.
    DownLoadInfo(std::string fileName, std::string web_url, Callback callback = {})
        : _fileName(std::move(fileName)),
          _web_url(std::move(web_url)),
          _callback(std::move(callback)),
          _is_compress(_fileName.find(AssetName::COMPRESS_EXT) != std::string::npos) {}

    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    /// The body; that of a ".compress" file with one layer of compression taken off.
    const Bytes& Byte() const { return _byte; }
    void CopyByte(Bytes bytes) { _byte = std::move(bytes); }
    void CallBackExecute(bool err) const {
        if (_callback) _callback(*this, err);
    }

    std::string _fileName;
    std::string _web_url;
    Callback _callback;
    bool _is_compress;

private:
    Bytes _byte;
    float _progress = 0;
};

}  // namespace mivo
