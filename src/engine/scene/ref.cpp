#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mivo {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> vacant;
};

// Outlasts every run, so that a Ref from an earlier run is as safely empty as any other.
Slots& AllSlots() {
    static auto* slots = new Slots();
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Life::Generations = slots.generations.data();
    }
    _life.slot = slots.vacant.back();
    _life.generation = slots.generations[_life.slot];
    slots.vacant.pop_back();
}

void Tracked::Expire() {
    if (!_life.IsAlive()) return;
    Slots& slots = AllSlots();
    // A slot whose generations have run out is retired rather than started over.
    if (++slots.generations[_life.slot] != 0) slots.vacant.push_back(_life.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("reached through an empty Ref to ") + (name ? name.get() : pointerType.name()));
}

}  // namespace mivo
