// Odds and ends: counted text in a byte stream, angles, a search through a tree, and small mathematics.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace mivo {
class SceneObject;
}

namespace mivo::msUtil {

/// A 32-bit count, then that many UTF-16 units or ASCII bytes. A count that does not fit fails the reader.
std::string ReadString(ByteReader& reader, bool bUnicode);

/// Which way to turn about the up axis to get from one to the other: 1, -1 or 0.
int AngleDir(glm::vec3 current_vector, glm::vec3 target_vector);
/// In degrees, from 0 up to but not including 360.
float GetVectorAngle(glm::vec3 currentVector, glm::vec3 targetVector);
/// Of "x,y,z". Zero for any other count of numbers; nothing when a piece is no number.
std::optional<glm::vec3> GetVector3ByString(std::string_view temp);
/// With a tab for each level. Nothing for malformed text.
std::optional<std::string> ConvertXmlStringIndented(std::string_view xml);

namespace GameObject {

/// The parent itself if it bears the name, else the first match depth first.
SceneObject* FindChild(SceneObject* parentObj, std::string_view strChildName);

}  // namespace GameObject

/// Angles are in degrees.
namespace Math {

/// The same angle between -180 and 180.
float AdjustDegree(float degree);
glm::vec3 GetPointsCenter(std::span<const glm::vec3> points);
/// Keeps the input within `margin` of the box around the points.
glm::vec3 ClampByPoints(glm::vec3 input, std::span<const glm::vec3> points, float margin);
float GetYawAngle(glm::vec3 direction);
float GetLineAngle(glm::vec2 lineStart, glm::vec2 lineEnd);
float GetAngleBeetwinLines(glm::vec2 firstLineStart, glm::vec2 firstLineEnd, glm::vec2 secondLineStart,
                           glm::vec2 secondLineEnd);
int GCD(int a, int b);

template <class T>
T Clamp(T v, T min, T max) {
    if (v < min) return min;
    return max < v ? max : v;
}

/// Like Min, gives the second on a tie.
template <class T>
T Max(T first, T second) {
    return second < first ? first : second;
}

template <class T>
T Min(T first, T second) {
    return first < second ? first : second;
}

}  // namespace Math
}  // namespace mivo::msUtil
