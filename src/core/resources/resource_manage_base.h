// What the resource manager asks of its back end, and the records that pass between the two.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace mivo {

/// The preload caches. None and Battle are emptied at every scene change; a load into Skip keeps nothing.
MIVO_ENUM(Preload_Type, None, Global, Main, Battle, Skip);

/// The kind that is wanted; empty for any.
using WantedKind = std::optional<AssetKind>;

/// `obj` is null when there is no such asset.
using LoadAsyncCallback =
    std::function<void(const std::string& name, const AssetPtr<Asset>& obj, const std::any& param)>;
using PreloadCallback =
    std::function<void(Preload_Type load_type, const std::string& name, const AssetPtr<Asset>& obj)>;

/// The preloads that have not been started, by key.
using PreloadList = std::map<std::string, std::pair<Preload_Type, WantedKind>>;

struct AsyncLoadQueueInfo {
    std::string _file_name;
    WantedKind _type;
    Preload_Type _preload_type = Preload_Type::None;
    std::vector<LoadAsyncCallback> _complete_call_list;
    std::vector<std::any> _param_list;

    /// An empty callback is left out.
    void AddCallback(LoadAsyncCallback callback, std::any param);
    void RunCallbacks(const AssetPtr<Asset>& asset) const;
    bool IsFor(std::string_view file_name, WantedKind type) const;
};

class ResourceManageBase : public Component {
public:
    virtual void Init() = 0;
    /// Serves the variants of the game's language from now on.
    virtual void Refresh() = 0;

    virtual void LoadBundleInfo() = 0;
    virtual void StartBundlesLoad() = 0;
    virtual void SecondBundlesLoad() = 0;
    virtual bool IsCompleteLoadStartBundles() const = 0;
    virtual bool IsBundlesLoadComplete() const = 0;
    virtual bool IsCompleteLoadSecondBundles() const = 0;

    /// Empties the list, at once or when it has been worked through.
    virtual void StartPreLoad(PreloadList& preload_list, PreloadCallback preload_call) = 0;
    virtual void AddAsyncLoadData(AsyncLoadQueueInfo async_info) = 0;
    virtual void ClearAsyncList() = 0;
    /// The request under way, or null. Not to be kept.
    virtual AsyncLoadQueueInfo* GetAsyncInfo(std::string_view file_name, WantedKind type) = 0;
    virtual bool IsAsyncLoadComplete() const = 0;

    virtual bool IsExistResource(const std::string& file_name) const = 0;
    virtual void Clear() = 0;
    virtual AssetPtr<Asset> Load(const std::string& upper_name, WantedKind type, bool is_log) = 0;
};

}  // namespace mivo
