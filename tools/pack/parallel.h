// Spreads independent jobs over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace mivo::pack {

/// Calls job(0) to job(count - 1) and returns when all are done. A job must not throw.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace mivo::pack
