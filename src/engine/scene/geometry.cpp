/*
 * Builds, inverts and bounds the mappings that carry points from one local space to another.
 */
#include "engine/scene/geometry.h"

#include <cmath>

namespace mivo {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.f;
    // Adds the absolute reach of both half axes: a square of side 2 turned by 45 degrees gets a
    // box about 2.83 wide.
    return Rect::Around(Point(rect.Center()), (glm::abs(x * half.x) + glm::abs(y * half.y)) * 2.f);
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The origin is still zero here and Vector ignores it. For scale 2 and origin (6, 0) this
    // gives (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace mivo
