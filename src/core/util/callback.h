// The plainest callback. It may be empty.
#pragma once

#include <functional>

namespace mivo {

using Callback = std::function<void()>;

}  // namespace mivo
