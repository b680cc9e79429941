/*
 * Passes callbacks from other threads to the frame loop through one mutex-guarded queue, which
 * OnFrame empties in order of posting. RunOnMainThread bypasses the queue when the caller is
 * already on the recorded thread.
 */
#include "core/root/sync_context.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "base/per_run.h"

namespace mivo {
namespace {

class ActionQueue {
public:
    void Push(Callback action) {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
    }

    /// Empty when there is none.
    Callback Pop() {
        const std::scoped_lock lock(_mutex);
        if (_actions.empty()) return nullptr;
        Callback oldest = std::move(_actions.front());
        _actions.pop_front();
        return oldest;
    }

private:
    std::mutex _mutex;
    std::deque<Callback> _actions;
};

// Other threads reach these two, so they belong to the process and not to the run.
ActionQueue QueRunInUpdate;
// Until OnCreate runs, this is the thread that initialised the statics.
std::atomic<std::thread::id> MainThreadId = std::this_thread::get_id();

}  // namespace

MIVO_COMPONENT(SyncContext);

void SyncContext::RunOnMainThread(Callback action) {
    if (action && IsOnMainThread()) return action();
    Post(std::move(action));
}

void SyncContext::Post(Callback action) {
    if (action) QueRunInUpdate.Push(std::move(action));
}

std::thread::id SyncContext::MainThread() {
    return MainThreadId;
}

void SyncContext::OnCreate() {
    MainThreadId = std::this_thread::get_id();
    // The queue outlives the run, so leftovers are dropped unrun instead of reaching the next one.
    AtEndOfRun([] {
        while (QueRunInUpdate.Pop()) continue;
    });
}

// Pop has released the lock before the action runs, so an action may itself call Post; the new one
// still runs in this frame.
void SyncContext::OnFrame() {
    while (const Callback action = QueRunInUpdate.Pop()) action();
}

}  // namespace mivo
