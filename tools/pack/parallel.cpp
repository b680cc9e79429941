/*
 * Lets the threads draw indices from one counter, so that a slow job holds up only its own thread,
 * with the caller working alongside.
 */
#include "pack/parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace mivo::pack {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    // This may be 0 when unknown; then no helper starts and the caller does every job.
    const std::size_t cores = std::thread::hardware_concurrency();
    // Declared after the counter and the work, so the helpers are joined before those go away.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(cores, count)) helpers.emplace_back(work);
    work();
}

}  // namespace mivo::pack
