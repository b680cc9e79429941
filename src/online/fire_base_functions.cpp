/*
 * Passes named server calls to the cloud service and turns each reply into a flag and a JSON map.
 */
#include "online/fire_base_functions.h"

#include "services/cloud/cloud.h"

namespace mivo {

void FireBaseFunctions::Init() {
    _functions = &Cloud::Current();
}

void FireBaseFunctions::CallFunctionAsync(const std::string& refName, const nlohmann::json::object_t& data,
                                          OnComplete onComplete) {
    if (!_functions) Init();
    _functions->Call(refName, data, [onComplete = std::move(onComplete)](const std::optional<protocol::Value>& result) {
        // A list or number still reports success, but with null data.
        if (onComplete) onComplete(result.has_value(), result && result->is_object() ? *result : nlohmann::json());
    });
}

}  // namespace mivo
