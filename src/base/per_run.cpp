#include "base/per_run.h"

#include <vector>

namespace mivo {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    // Never destroyed: what a run leaves behind at exit stays reachable, and no destructor runs out of order.
    static auto* cleanUps = new std::vector<std::function<void()>>();
    return *cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    // A destructor may bring another object back to life; that one then ends in its turn.
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace mivo
