// State that lasts for one run of the game, so that a process can end a run and start a clean one.
#pragma once

#include <functional>
#include <memory>

namespace mivo {

/// Queues work for EndRun.
void AtEndOfRun(std::function<void()> cleanUp);

/// Destroys everything that PerRun made, the newest first.
void EndRun();

/// The run's one T, made on first use. It stands wherever a mutable static would. Main thread only.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace mivo
