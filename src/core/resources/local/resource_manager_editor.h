// A back end that indexes source folders in place of bundles. It reads no asset, and the game never creates it.
#pragma once

#include <deque>

#include "core/resources/language_index.h"
#include "core/resources/local/file_path.h"
#include "core/resources/resource_manage_base.h"

namespace mivo {

class ResourceManager_Editor : public ResourceManageBase {
public:
    void Init() override { Clear(); }
    void Refresh() override { _index.Refresh(); }
    void Clear() override;

    void LoadBundleInfo() override {}
    void StartBundlesLoad() override;
    void SecondBundlesLoad() override {}
    bool IsCompleteLoadStartBundles() const override { return true; }
    /// The folders are indexed within StartBundlesLoad, so no load is ever under way.
    bool IsBundlesLoadComplete() const override { return true; }
    bool IsCompleteLoadSecondBundles() const override { return true; }

    /// The list must outlive the preload.
    void StartPreLoad(PreloadList& preload_list, PreloadCallback preload_call) override;
    void AddAsyncLoadData(AsyncLoadQueueInfo async_info) override { _async_load_list.push_back(std::move(async_info)); }
    void ClearAsyncList() override { _async_load_list.clear(); }
    AsyncLoadQueueInfo* GetAsyncInfo(std::string_view file_name, WantedKind type) override;
    bool IsAsyncLoadComplete() const override { return _preload_end; }

    bool IsExistResource(const std::string& file_name) const override { return _index.Find(file_name); }
    AssetPtr<Asset> Load(const std::string&, WantedKind, bool) override { return nullptr; }

private:
    void OnFrame() override;
    Routine Preload(PreloadList* preload_list, PreloadCallback preload_call);

    LanguageIndex<msFileInfo> _index;
    std::deque<AsyncLoadQueueInfo> _async_load_list;
    Routine _enumerator;
    bool _preload_end = false;
};

}  // namespace mivo
