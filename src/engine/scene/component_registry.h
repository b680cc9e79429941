// The component classes that templates can name.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

/// Lets templates name a component class. It goes in the class's source file, inside its namespace.
#define MIVO_COMPONENT(Class)                                                          \
    [[maybe_unused]] static const bool IsRegistered_##Class = mivo::RegisterComponent( \
        #Class, typeid(Class), []() -> std::shared_ptr<mivo::Component> { return std::make_shared<Class>(); })

namespace mivo {

class Component;
using ComponentFactory = std::shared_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);
/// Null for a name that no class has registered.
ComponentFactory FindComponentFactory(std::string_view name);
/// The name under which a class registered; empty if it did not.
std::string_view ComponentName(const std::type_info& type);

}  // namespace mivo
