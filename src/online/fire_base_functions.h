// Calls the server's functions by name.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace mivo {

class Cloud;

class FireBaseFunctions {
public:
    /// `result` is null on failure, and when the function answered something other than a map.
    using OnComplete = std::function<void(bool success, const nlohmann::json& result)>;

    void Init();
    void CallFunctionAsync(const std::string& refName, const nlohmann::json::object_t& data, OnComplete onComplete);

private:
    Cloud* _functions = nullptr;
};

}  // namespace mivo
