// Directions and distances in a plane.
#pragma once

#include <glm/glm.hpp>

namespace mivo::Vector2_Expension {

inline glm::vec2 GetDir(glm::vec2 strOrg, glm::vec2 dest) {
    return dest - strOrg;
}

inline glm::vec2 GetDir(glm::vec2 strOrg, glm::vec3 dest) {
    return glm::vec2(dest) - strOrg;
}

inline float GetDistance(glm::vec2 strOrg, glm::vec2 dest) {
    return glm::distance(strOrg, dest);
}

}  // namespace mivo::Vector2_Expension

/// The plane is the ground: x and z.
namespace mivo::Vector3_Expension {

inline glm::vec2 GetDir2D(glm::vec3 strOrg, glm::vec3 dest) {
    return {dest.x - strOrg.x, dest.z - strOrg.z};
}

inline float GetDistance2D(glm::vec3 strOrg, glm::vec3 dest) {
    return glm::length(GetDir2D(strOrg, dest));
}

}  // namespace mivo::Vector3_Expension
