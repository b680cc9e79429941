// The resource manager's back end: plans where each listed bundle comes from, loads them, and serves their assets.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "core/resources/bundles/bundle_list.h"
#include "core/resources/language_index.h"
#include "core/resources/resource_manage_base.h"
#include "engine/assets/bundle.h"

namespace mivo {

// Named here only by reference, so a declaration is enough.
class DownLoadInfo;

// What the index gives for an asset: the name to ask for and a share in the bundle that holds it.
struct msAssetInfo {
    std::string m_strFileName;
    std::string m_strBundleName;
    std::shared_ptr<Bundle> m_www;
    E_LANGUAGE_TYPE m_eLanguageType = BaseLanguage;
};

// Works in phases: Init reads the built-in list, LoadBundleInfo reads the host's and plans, and
// StartBundlesLoad loads the plan. OnFrame drives the running loads and the waiting reads. Assets
// from bundles can be found once the last load has ended and BuildIndex has run.
class ResourceManager_AssetBundles : public ResourceManageBase {
public:
    enum class E_Caching_Type { None, Start, End };

    struct msLoadQueueInfo {
        std::string _bundle_name;
        std::string _url;
        BundleVersion _verion;
        /// 0 for a bundle that is not downloaded.
        std::int64_t _file_size = 0;
        bool _is_streaming = false;
    };

    struct AsyncLoadBundleInfo {
        AsyncLoadQueueInfo _async_info;
        /// The read to make when its turn comes.
        msAssetInfo _bundlereq;
    };

    void Init() override;
    void Refresh() override { _index.Refresh(); }
    void Clear() override;

    void LoadBundleInfo() override;
    void StartBundlesLoad() override;
    /// The second batch is always empty.
    void SecondBundlesLoad() override { _second_caching_type = E_Caching_Type::End; }
    // True once the host's list is planned, which is the moment StartBundlesLoad has something to
    // work on; no bundle need be loaded yet.
    bool IsCompleteLoadStartBundles() const override { return _is_complete_start_load_bundles; }
    // Also true before the first LoadBundleInfo, as the flag starts out false. It says that
    // loading has ended, not that each bundle succeeded.
    bool IsBundlesLoadComplete() const override { return !_is_load_caching; }
    bool IsCompleteLoadSecondBundles() const override { return _second_caching_type == E_Caching_Type::End; }

    void StartPreLoad(PreloadList& preload_list, PreloadCallback preload_call) override;
    void AddAsyncLoadData(AsyncLoadQueueInfo async_info) override;
    // The dropped requests' callbacks are not run.
    void ClearAsyncList() override { _AsyncLoadReqList.clear(); }
    AsyncLoadQueueInfo* GetAsyncInfo(std::string_view file_name, WantedKind type) override;
    bool IsAsyncLoadComplete() const override { return !_is_load_caching && _AsyncLoadReqList.empty(); }

    // Asks the index alone, so assets that Load takes from the library's added ones do not count.
    bool IsExistResource(const std::string& file_name) const override { return _index.Find(file_name); }
    AssetPtr<Asset> Load(const std::string& upper_name, WantedKind type, bool is_log) override;

private:
    void OnFrame() override;
    void FinishAsyncReads();

    void OnBuiltInList(const DownLoadInfo& download, bool error);
    void OnHostList(const DownLoadInfo& download, bool error);
    void Plan(msBundleInfo& bundle) const;
    void AdvanceLoading();
    void StartNextOrFinish();
    Routine LoadBundle(msLoadQueueInfo queued);
    void BuildIndex();

    // By bundle name, and only those that loaded.
    std::map<std::string, std::shared_ptr<Bundle>> _dic_bundle;
    LanguageIndex<msAssetInfo> _index;
    std::deque<msLoadQueueInfo> _queue_load_bundles;
    // The versions in the built-in list by bundle name, against which Plan compares the host's.
    std::map<std::string, BundleVersion> _streaming_crc_list;
    // The host's list with the plan filled in. Its order decides which bundle wins when two hold
    // the same asset.
    std::vector<msBundleInfo> _current_bundles;
    bool _is_load_caching = false;
    bool _is_complete_start_load_bundles = false;
    E_Caching_Type _second_caching_type = E_Caching_Type::None;
    // The LoadBundle routines under way, at most MostRequestsAtOnce.
    std::list<Routine> _caching_enumerator_list;
    // Served from the front, so reads finish in the order they were asked for.
    std::deque<AsyncLoadBundleInfo> _AsyncLoadReqList;
};

}  // namespace mivo
