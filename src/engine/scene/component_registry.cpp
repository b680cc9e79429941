/*
 * Maps names to the functions that make components, and C++ types back to those names. Both maps
 * are filled together by RegisterComponent, and the two lookups answer a miss with null or an
 * empty view.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <typeindex>

namespace mivo {
namespace {

// Filled before main and only read afterwards.
struct Registry {
    std::map<std::string_view, ComponentFactory> factories;
    std::map<std::type_index, std::string_view> names;
};

Registry& TheRegistry() {
    // Built on first use, so that registrations can run from the static initialisers of several
    // source files, in whatever order those come.
    static Registry registry;
    return registry;
}

}  // namespace

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) {
    TheRegistry().names.emplace(type, name);
    return TheRegistry().factories.emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second;
}

std::string_view ComponentName(const std::type_info& type) {
    const auto found = TheRegistry().names.find(type);
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

}  // namespace mivo
