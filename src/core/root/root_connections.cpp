/*
 * Keeps one RootConnections per run, the do-nothing default until Connect replaces it.
 */
#include "core/root/root_connections.h"

#include "base/per_run.h"

namespace mivo {
namespace {

struct Connected {
    std::unique_ptr<RootConnections> connections = std::make_unique<RootConnections>();
};

}  // namespace

RootConnections& RootConnections::Current() {
    return *PerRun<Connected>().connections;
}

// Destroys the former object, so no reference from Current may be kept across this call.
void RootConnections::Connect(std::unique_ptr<RootConnections> connections) {
    PerRun<Connected>().connections = std::move(connections);
}

}  // namespace mivo
