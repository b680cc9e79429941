// How a lower layer calls a higher one: through a small interface that the application connects.
#pragma once

#include <memory>

#include "base/per_run.h"

namespace mivo {

/// An interface's own methods say what happens while nothing is connected, so that its layer also runs alone.
template <class Interface>
struct Connection {
    std::unique_ptr<Interface> implementation = std::make_unique<Interface>();
};

template <class Interface>
Interface& Connected() {
    return *PerRun<Connection<Interface>>().implementation;
}

template <class Interface>
void Connect(std::unique_ptr<Interface> implementation) {
    PerRun<Connection<Interface>>().implementation = std::move(implementation);
}

}  // namespace mivo
