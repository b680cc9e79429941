/*
 * Keeps the factories of behaviours by kind and builds a behaviour from text settings. Static
 * initialisers fill the map; MakeStateBehaviour then finds the kind, makes the object and passes
 * each setting through that object's own Describe.
 */
#include "engine/animation/state_behaviour.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/component.h"

namespace mivo {
namespace {

/// Filled before main, and constant from then on.
std::map<std::string, StateBehaviourFactory, std::less<>>& Factories() {
    // Local to the function, so it exists at the first registration, whichever source file's
    // initialisers run first.
    static std::map<std::string, StateBehaviourFactory, std::less<>> factories;
    return factories;
}

// False when no field has the name, when the field has no parser, or when the text does not parse.
bool Set(StateBehaviour& behaviour, std::string_view name, std::string_view text) {
    bool isSet = false;
    Fields fields([&](const Field& field) {
        if (field.name == name && field.parse) isSet = field.parse(field.target, text);
    });
    behaviour.Describe(fields);
    return isSet;
}

}  // namespace

bool RegisterStateBehaviour(std::string_view kind, StateBehaviourFactory factory) {
    // A kind registered twice keeps its first factory, and the second call returns false.
    return Factories().emplace(kind, factory).second;
}

std::shared_ptr<StateBehaviour> MakeStateBehaviour(const BehaviourSettings& settings) {
    const auto factory = Factories().find(settings.kind);
    if (factory == Factories().end()) throw std::invalid_argument(fmt::format("'{}' is no behaviour", settings.kind));
    auto behaviour = factory->second();
    for (const auto& [name, text] : settings.values) {
        if (Set(*behaviour, name, text)) continue;
        throw std::invalid_argument(fmt::format("'{}={}' does not suit '{}'", name, text, settings.kind));
    }
    return behaviour;
}

}  // namespace mivo
