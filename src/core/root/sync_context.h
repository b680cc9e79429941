// Hands work from any thread to the main one.
#pragma once

#include <thread>

#include "core/components/mono_base.h"
#include "core/util/callback.h"

namespace mivo {

/// The root adds one; each frame it runs what has been queued, in order.
class SyncContext : public MonoBase {
public:
    /// On the main thread the action runs at once; from any other it is queued. An empty one is ignored.
    static void RunOnMainThread(Callback action);
    /// Queues the action even from the main thread.
    static void Post(Callback action);

    static std::thread::id MainThread();
    static bool IsOnMainThread() { return std::this_thread::get_id() == MainThread(); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
};

}  // namespace mivo
