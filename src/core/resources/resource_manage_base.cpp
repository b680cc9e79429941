/*
 * Keeps the callbacks waiting on one load request and matches later requests to it; callbacks and
 * parameters sit in parallel lists that must grow together, as RunCallbacks pairs them by index.
 */
#include "core/resources/resource_manage_base.h"

#include "base/strings.h"

namespace mivo {

void AsyncLoadQueueInfo::AddCallback(LoadAsyncCallback callback, std::any param) {
    if (!callback) return;
    _complete_call_list.push_back(std::move(callback));
    _param_list.push_back(std::move(param));
}

void AsyncLoadQueueInfo::RunCallbacks(const AssetPtr<Asset>& asset) const {
    for (std::size_t index = 0; index < _complete_call_list.size(); ++index) {
        _complete_call_list[index](_file_name, asset, _param_list[index]);
    }
}

bool AsyncLoadQueueInfo::IsFor(std::string_view file_name, WantedKind type) const {
    // Kinds must be equal, so a request for any kind matches only another for any kind.
    return _type == type && ToUpper(_file_name) == ToUpper(file_name);
}

}  // namespace mivo
