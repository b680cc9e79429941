// Following a goal as a critically damped spring does: quickly, and without swinging past it.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace mivo {

/// One step of `seconds` for a float or a vector. `smoothTime` is roughly the time to arrive; `velocity` is carried
/// from step to step.
template <class Value>
Value SmoothDamp(Value current, Value goal, Value& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = glm::exp(-stiffness * seconds);
    const Value gap = current - goal;
    const Value push = (velocity + stiffness * gap) * seconds;
    const Value remaining = (gap + push) * decay;
    if (glm::dot(gap, remaining) < 0) {
        velocity = Value(0);
        return goal;
    }
    velocity = (velocity - stiffness * push) * decay;
    return goal + remaining;
}

}  // namespace mivo
