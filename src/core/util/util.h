// Frame times, distances, new player ids and shuffling.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "base/random.h"
#include "engine/scene/frame_time.h"

namespace mivo::Util {

inline constexpr float BarHeight = 10;
inline constexpr glm::vec3 GRAVITY3D{0, -9.8f, 0};

inline double p_time() {
    return Time::Now();
}
inline float p_deltaTime() {
    return Time::Delta();
}
inline float p_udeltaTime() {
    return Time::RealDelta();
}

inline float GetDIst(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b);
}
inline float GetSqrDist(glm::vec3 a, glm::vec3 b) {
    return glm::dot(a - b, a - b);
}

/// A number of at most ten digits, from the time of day and a random sum; never below 17.
std::int64_t GenerateUniqueID();

template <class Items>
void Shuffle(Items& lstItem) {
    GameRandom().Shuffle(lstItem);
}

}  // namespace mivo::Util
