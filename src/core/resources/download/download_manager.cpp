/*
 * Runs a queue of downloads, one at a time. AddDownLoad queues a request, OnFrame starts the next
 * one when the state is Idle, and the Download routine fetches it, keeps a successful result and
 * runs the callback before the state returns to Idle. Results are keyed by ResourceKey and stay
 * until removed, and a kept name blocks another fetch, so whoever wants a file anew must remove
 * its result first.
 */
#include "core/resources/download/download_manager.h"

#include "base/codecs.h"
#include "base/http_client.h"
#include "base/strings.h"
#include "core/resources/download/file_compression.h"
#include "core/resources/resource_util.h"
#include "engine/assets/asset.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

/// Bytes that cannot be decoded are handed on as they are.
Bytes WithoutOneLayer(const DownLoadInfo& info, const Bytes& bytes) {
    std::optional<Bytes> decoded = info._is_compress ? DownloadManager::Decompress(bytes) : std::nullopt;
    if (decoded) return std::move(*decoded);
    return bytes;
}

}  // namespace

MIVO_COMPONENT(DownloadManager);

void DownloadManager::AddDownLoad(DownLoadInfo info) {
    // Only finished results are checked; a request still waiting under the same name does not stop
    // this one.
    if (_dic_result_down.contains(ResourceKey(info._fileName))) return info.CallBackExecute(true);
    _downLoad_Q.push_back(std::make_shared<DownLoadInfo>(std::move(info)));
}

void DownloadManager::OnFrame() {
    // This is what keeps downloads to one at a time.
    if (Down_state != E_Down_State::Idle) return;
    if (!_downLoad_Q.empty()) {
        std::shared_ptr<DownLoadInfo> next = std::move(_downLoad_Q.front());
        _downLoad_Q.pop_front();
        StartRoutine(Download(std::move(next)));
    }
    _progress = 0;
    for (const auto& info : _lstdownLoading) _progress += info->Progress() / static_cast<float>(_lstdownLoading.size());
}

Routine DownloadManager::Download(std::shared_ptr<DownLoadInfo> info) {
    // Set before the first wait, so that OnFrame starts no second download meanwhile.
    Down_state = E_Down_State::Download;
    // Nothing is put between the two parts, so the base address must end with "/".
    const HttpTransfer transfer = HttpClient::Instance().Get(info->_web_url + UrlEncode(FileNamePart(info->_fileName)));
    _lstdownLoading.push_back(info);
    while (!transfer.IsDone()) {
        info->SetProgress(transfer.Progress());
        co_await NextFrame();
    }

    const HttpResponse& response = transfer.Response();
    if (response.Ok()) {
        info->SetProgress(1);
        // Only a success is kept, so a failed file can be asked for again. It is stored before the
        // callback runs, which lets the callback remove it, as the bundle lists do.
        _dic_result_down[ResourceKey(info->_fileName)] = info;
    }
    // The kept result is the same object, so it gets the body too. After a failure the callback
    // still sees whatever body came.
    info->CopyByte(WithoutOneLayer(*info, response.body));
    // A callback that throws must not stall the queue.
    RunGuarded([&] { info->CallBackExecute(!response.Ok()); });
    std::erase(_lstdownLoading, info);
    Down_state = E_Down_State::Idle;
}

std::shared_ptr<const DownLoadInfo> DownloadManager::GetDownLoadInfo(std::string_view fileName) const {
    // The name is only put in upper case here, so it must come without folders.
    const auto found = _dic_result_down.find(ToUpper(fileName));
    return found == _dic_result_down.end() ? nullptr : found->second;
}

void DownloadManager::RemoveDownLoadInfo(std::string_view fileName) {
    _dic_result_down.erase(ToUpper(fileName));
}

void DownloadManager::RemoveDown(std::string_view file_name) {
    _dic_result_down.erase(ResourceKey(file_name));
}

void DownloadManager::SetDownInfo(std::string_view file_name, DownLoadInfo down_info) {
    _dic_result_down.emplace(ResourceKey(file_name), std::make_shared<DownLoadInfo>(std::move(down_info)));
}

std::optional<Bytes> DownloadManager::GetDownloadBytes(std::string_view file_name) const {
    const std::shared_ptr<const DownLoadInfo> info = GetDownLoadInfo(file_name);
    if (!info) return std::nullopt;
    return WithoutOneLayer(*info, info->Byte());
}

std::string DownloadManager::GetDownloadText(std::string_view file_name) const {
    return msResourceUtil::DecodeText(GetDownloadBytes(file_name).value_or(""));
}

void DownloadManager::Clear() {
    _downLoad_Q.clear();
    _dic_result_down.clear();
    Down_state = E_Down_State::Idle;
    _progress = 0;
    p_error_key.clear();
}

// Unlike Clear, it also drops the address and the list of running downloads, but leaves Down_state
// and p_error_key as they are.
void DownloadManager::ResetManager() {
    _progress = 0;
    _web_url.clear();
    _downLoad_Q.clear();
    _dic_result_down.clear();
    _lstdownLoading.clear();
}

std::optional<Bytes> DownloadManager::Decompress(BytesView data) {
    return FileCompression::Decompress(data);
}

std::string DownloadManager::ErrorKeyFor(std::string_view fileName) {
    // For the bundle list this gives "Web_Down_Error_BundleInfoList.compress".
    return fmt::format("Web_Down_Error_{}", fileName);
}

}  // namespace mivo
