/*
 * Gathers stateless helpers for counted strings, XML indentation, searches of the scene tree and
 * geometry. The vector angles are built from two parts: AngleBetween gives the size without a
 * sign, and AngleDir gives the side. GetVectorAngle joins them into a full circle, GetYawAngle
 * into a signed angle measured from +z.
 */
#include "core/util/ms_util.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>

#include "base/utf8.h"
#include "core/util/string_expension.h"
#include "engine/scene/scene_object.h"

namespace mivo::msUtil {
namespace {

constexpr glm::vec3 Forward{0, 0, 1};

/// From 0 to 180 degrees; 0 when either has no length.
float AngleBetween(glm::vec3 from, glm::vec3 to) {
    if (from == glm::vec3(0) || to == glm::vec3(0)) return 0;
    // Needs no normalised inputs, and avoids acos, which is imprecise near 0 and 180 degrees and
    // gives NaN when rounding pushes its argument past 1.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

}  // namespace

std::string ReadString(ByteReader& reader, bool bUnicode) {
    const std::size_t count = reader.Read<std::uint32_t>();
    if (bUnicode) return Utf16ToUtf8(reader.ReadBytes(2 * count));
    std::string text(reader.ReadBytes(count));
    // Each byte outside ASCII becomes one '?', so the length is unchanged.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c >= 0x80; }, '?');
    return text;
}

int AngleDir(glm::vec3 current_vector, glm::vec3 target_vector) {
    // From +z to +x the cross product points up, giving 1; the reverse gives -1. Parallel and
    // opposite vectors give 0.
    return static_cast<int>(glm::sign(glm::cross(current_vector, target_vector).y));
}

float GetVectorAngle(glm::vec3 currentVector, glm::vec3 targetVector) {
    const float angle = AngleBetween(currentVector, targetVector);
    // From +z to -x the size is 90 and the side -1, which gives 270. Opposite vectors have side 0
    // and stay at 180.
    if (AngleDir(currentVector, targetVector) != -1) return angle;
    // Subtracting a tiny angle can round to 360 itself, so values that close become 0.
    return 360 - angle > 359.9999f ? 0 : 360 - angle;
}

std::optional<glm::vec3> GetVector3ByString(std::string_view temp) {
    std::vector<float> numbers;
    // An empty text skips the parsing and so gives zero rather than nothing.
    if (!temp.empty() && !string_Expension::GetSplitList(temp, ',', numbers)) return std::nullopt;
    return numbers.size() == 3 ? glm::vec3(numbers[0], numbers[1], numbers[2]) : glm::vec3(0);
}

std::optional<std::string> ConvertXmlStringIndented(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_full, pugi::encoding_utf8)) return std::nullopt;
    std::ostringstream text;
    // The flag only stops pugixml from adding a declaration; one in the input was kept by
    // parse_full and is written.
    document.save(text, "\t", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

SceneObject* GameObject::FindChild(SceneObject* parentObj, std::string_view strChildName) {
    if (!parentObj || parentObj->Name() == strChildName) return parentObj;
    for (SceneObject* child : parentObj->Children()) {
        if (SceneObject* found = FindChild(child, strChildName)) return found;
    }
    return nullptr;
}

float Math::AdjustDegree(float degree) {
    const float turned = std::fmod(degree, 360.f);
    // The remainder keeps its sign: 190 becomes -170, -190 becomes 170, and 540 becomes 180, which
    // stays.
    return std::abs(turned) > 180 ? turned - std::copysign(360.f, turned) : turned;
}

glm::vec3 Math::GetPointsCenter(std::span<const glm::vec3> points) {
    if (points.empty()) return glm::vec3(0);
    return std::accumulate(points.begin(), points.end(), glm::vec3(0)) / static_cast<float>(points.size());
}

glm::vec3 Math::ClampByPoints(glm::vec3 input, std::span<const glm::vec3> points, float margin) {
    if (points.empty()) return input;
    glm::vec3 lowest = points.front();
    glm::vec3 highest = points.front();
    for (const glm::vec3& point : points) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    // Works on each axis alone: with points from 0 to 10 and a margin of 2, 15 becomes 12.
    return glm::max(glm::min(input, highest + margin), lowest - margin);
}

float Math::GetYawAngle(glm::vec3 direction) {
    const float angle = AngleBetween(Forward, direction);
    return AngleDir(Forward, direction) < 0 ? -angle : angle;
}

float Math::GetLineAngle(glm::vec2 lineStart, glm::vec2 lineEnd) {
    return glm::degrees(std::atan2(lineStart.y - lineEnd.y, lineStart.x - lineEnd.x));
}

float Math::GetAngleBeetwinLines(glm::vec2 firstLineStart, glm::vec2 firstLineEnd, glm::vec2 secondLineStart,
                                 glm::vec2 secondLineEnd) {
    return AdjustDegree(GetLineAngle(firstLineStart, firstLineEnd) - GetLineAngle(secondLineStart, secondLineEnd));
}

// The result can be negative when an argument is: GCD(4, -6) goes through (-6, 4) and (4, -2) to
// (-2, 0) and gives -2.
int Math::GCD(int a, int b) {
    // The lowest int divided by -1 overflows, though its remainder is plainly 0.
    return b == 0 ? a : GCD(b, b == -1 ? 0 : a % b);
}

}  // namespace mivo::msUtil
