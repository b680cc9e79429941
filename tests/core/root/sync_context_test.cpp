/*
 * Checks that actions handed over by worker threads wait for the main thread's next frame and run
 * there in the order they were queued. The dispatcher component must be in the world, and
 * World::Step is what drains its queue.
 */
#include "core/root/sync_context.h"

#include <gtest/gtest.h>

#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

class Dispatcher : public testing::Test {
protected:
    Dispatcher() { SceneObject::Create("Hub").AddComponent<SyncContext>(); }
    ~Dispatcher() override {
        World::Current().Clear();
        EndRun();
    }

    static void Step() { World::Current().Step(1. / 60); }
    // Joins before returning, so the action is already queued when the next statement runs, which
    // fixes the order between calls.
    static void FromAWorker(const Callback& action) { std::thread(SyncContext::RunOnMainThread, action).join(); }
};

TEST_F(Dispatcher, WorkFromSeveralThreadsRunsInOrderOnTheMainThread) {
    constexpr int Threads = 4;
    constexpr int Each = 2000;
    std::array<int, Threads> next{};
    int done = 0;
    // Needs no lock for next and done, since the actions run on the main thread alone. Order is
    // checked per worker, because the workers may interleave freely.
    const auto work = [&, main = std::this_thread::get_id()](int thread, int number) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_EQ(next[thread]++, number);
        ++done;
    };

    std::vector<std::jthread> workers;
    workers.reserve(Threads);
    for (int thread = 0; thread < Threads; ++thread) {
        workers.emplace_back([&work, thread] {
            for (int i = 0; i < Each; ++i) SyncContext::RunOnMainThread(std::bind_front(work, thread, i));
        });
    }
    while (done < Threads * Each) Step();
}

TEST_F(Dispatcher, OneFrameDrainsAllButStopsAtAFailure) {
    std::string order;
    // The outer action queues the failing one and 'd' behind 'c', while its call from the main
    // thread runs at once, so 'a' comes before 'b'. The empty action is passed over. The failure
    // ends the frame after "abc", and 'd' waits for the next. Joining workers in here would hang
    // if the queue stayed locked while an action runs.
    FromAWorker([&] {
        FromAWorker([] { throw std::runtime_error("broken"); });
        FromAWorker([&] { order += 'd'; });
        SyncContext::RunOnMainThread([&] { order += 'a'; });
        order += 'b';
    });
    FromAWorker(nullptr);
    FromAWorker([&] { order += 'c'; });
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "abc");
    Step();
    EXPECT_EQ(order, "abcd");
}

}  // namespace
}  // namespace mivo
