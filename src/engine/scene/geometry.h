// The plane: points, rectangles, colours and the mappings between local spaces. Y grows upward.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace mivo {

using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// A mapping of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    bool IsInvertible() const { return x.x * y.y != x.y * y.x; }
    /// A mapping that squashes the plane flat has no inverse; it gives the one that sends everything to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace mivo
