// The packer is a list of steps, one for each kind of content. A step is a function that registers itself.
#pragma once

#include <string_view>
#include <vector>

namespace mivo::pack {

class Context;

/// Every Make step has run before the first Check step, which may therefore ask what was declared and packed.
enum class Phase { Make, Check };

struct Step {
    Phase phase;
    std::string_view name;
    void (*run)(Context&);
};

/// By phase, then by name.
const std::vector<Step>& Steps();

bool RegisterStep(const Step& step);

}  // namespace mivo::pack

/// In the step's source file, inside mivo::pack:  MIVO_PACK_STEP(Make, PackSounds);
#define MIVO_PACK_STEP(phase, function) \
    [[maybe_unused]] static const bool function##IsRegistered = RegisterStep({Phase::phase, #function, function})
