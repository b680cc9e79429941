// Calls functions of native libraries by name, through the system's dynamic loader.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

namespace mivo::NativePlugin {

using Library = void*;

/// Null when it cannot be loaded.
Library LoadLibrary(const std::string& lpFileName);
bool FreeLibrary(Library hModule);
/// Null when the library has no such function.
void* GetProcAddress(Library hModule, const std::string& procedureName);

/// `Function` names what to call and how:
///     struct Cosine { static constexpr char Name[] = "cos"; using Signature = double(double); };
/// Gives the result, or nothing when the function is not there; for one without a result, whether it was.
template <class Function, class... Arguments>
auto Invoke(Library library, Arguments... pars) {
    auto* const function = reinterpret_cast<typename Function::Signature*>(GetProcAddress(library, Function::Name));
    if constexpr (std::is_void_v<decltype(function(pars...))>) {
        if (function) function(pars...);
        return function != nullptr;
    } else {
        return function ? std::optional(function(pars...)) : std::nullopt;
    }
}

}  // namespace mivo::NativePlugin
