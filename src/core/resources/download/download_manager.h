// Fetches whole files, one at a time in the order asked, and keeps each result for the run under its upper-case name.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/singleton_mono.h"
#include "core/resources/bundles/bundle_list.h"
#include "core/resources/download/download_info.h"

namespace mivo {

MIVO_ENUM(E_Down_State, Idle, Download, Error, Stop, WaitNetwork);

class DownloadManager : public SingletonMono<DownloadManager> {
public:
    using Results = std::map<std::string, std::shared_ptr<const DownLoadInfo>>;

    /// A file whose result is kept is not fetched again: the callback runs at once, with an error.
    void AddDownLoad(DownLoadInfo info);
    /// The requests that have not started; the one under way is not counted.
    int p_count() const { return static_cast<int>(_downLoad_Q.size()); }
    /// As of the start of the latest download.
    float p_progress() const { return _progress; }

    const Results& Dic_result_down() const { return _dic_result_down; }
    std::shared_ptr<const DownLoadInfo> GetDownLoadInfo(std::string_view fileName) const;
    void RemoveDownLoadInfo(std::string_view fileName);
    /// The same for a name that may have folders.
    void RemoveDown(std::string_view file_name);
    /// Does nothing when a result of that name is kept already.
    void SetDownInfo(std::string_view file_name, DownLoadInfo down_info);

    /// A ".compress" file loses a second layer of compression here, if it has one.
    std::optional<Bytes> GetDownloadBytes(std::string_view file_name) const;
    /// "" when there is no result. Throws std::runtime_error for text that ends in the middle of a character.
    std::string GetDownloadText(std::string_view file_name) const;

    void Clear();
    void ResetManager();
    void SetURL(std::string web_url) { _web_url = std::move(web_url); }

    static std::optional<Bytes> Decompress(BytesView data);
    /// What goes into p_error_key when the content host fails to give the file.
    static std::string ErrorKeyFor(std::string_view fileName);

    E_Down_State Down_state = E_Down_State::Idle;
    /// Set by whoever gave up on a file; the title waits while it is not empty.
    std::string p_error_key;
    /// The list read last: first the built-in one, then the content host's.
    std::optional<msBundleInfoList> bundleInfoList;

private:
    void OnFrame() override;
    Routine Download(std::shared_ptr<DownLoadInfo> info);

    std::deque<std::shared_ptr<DownLoadInfo>> _downLoad_Q;
    std::vector<std::shared_ptr<DownLoadInfo>> _lstdownLoading;
    Results _dic_result_down;
    float _progress = 0;
    std::string _web_url;
};

}  // namespace mivo
