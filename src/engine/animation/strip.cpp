/*
 * Builds a band of quads along a line of points. DrawStrip drops points that nearly coincide, Ribs
 * makes a cut across the band at each one left, and DrawSegment fills the space between two cuts,
 * split wherever the texture starts again. Neighbouring segments share a rib, and so the same two
 * corners.
 */
#include "engine/animation/strip.h"

#include <algorithm>
#include <cmath>

namespace mivo {
namespace {

/// A cut across the strip.
struct Rib {
    Vec2 centre;
    Vec2 toLeft;
    Color color;
    // Length along the centre line from the first rib, caps included.
    float distance;
};

Vec2 Heading(const StripPoint& from, const StripPoint& to) {
    return glm::normalize(to.position - from.position);
}

/// From the centre to the left edge, for a width of 2. A hairpin's mitre would be endless, so it is cut short.
Vec2 Mitre(Vec2 in, Vec2 out) {
    // Straight on, this has length 1; at a right angle (1, 0) + (0, 1) has length 1.41, which
    // keeps the band's width through the corner. The floor of 0.25 holds it to about 2.8.
    const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.25f);
    return {-along.y, along.x};
}

// Needs at least two points, each apart from the next, or Heading would normalise a zero vector.
std::vector<Rib> Ribs(std::span<const StripPoint> points, float capLength) {
    std::vector<Rib> ribs;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == points.size();
        const Vec2 in = isFirst ? Heading(points[0], points[1]) : Heading(points[i - 1], points[i]);
        const Vec2 out = isLast ? in : Heading(points[i], points[i + 1]);
        const Vec2 centre = points[i].position + in * (isFirst ? -capLength : isLast ? capLength : 0);
        const float distance = isFirst ? 0 : ribs.back().distance + glm::distance(ribs.back().centre, centre);
        ribs.push_back({centre, Mitre(in, out) * points[i].width / 2.f, points[i].color, distance});
    }
    return ribs;
}

void DrawSegment(DrawList& list, const Rib& from, const Rib& to, float repeatLength, const StripStyle& style) {
    const auto edge = [&](float distance, float side, float repeatStart) {
        const float t = (distance - from.distance) / (to.distance - from.distance);
        return Vertex{Lerp(from.centre + from.toLeft * side, to.centre + to.toLeft * side, t),
                      {(distance - repeatStart) / repeatLength, (side + 1) / 2},
                      Lerp(from.color, to.color, t)};
    };
    // With a repeat of 50, a segment from 70 to 130 starts at repeat 1: one quad covers 70 to 100
    // with x from 0.4 to 1, the next 100 to 130 with x from 0 to 0.6.
    for (int repeat = static_cast<int>(from.distance / repeatLength);; ++repeat) {
        const float start = static_cast<float>(repeat) * repeatLength;
        if (start >= to.distance) return;
        const float near = std::max(start, from.distance);
        const float far = std::min(start + repeatLength, to.distance);
        const std::array quad{edge(near, -1, start), edge(near, 1, start), edge(far, 1, start), edge(far, -1, start)};
        list.Quad(style.texture, quad, {.blend = style.blend});
    }
}

}  // namespace

void DrawStrip(DrawList& list, std::span<const StripPoint> points, const StripStyle& style) {
    std::vector<StripPoint> apart;
    for (const StripPoint& point : points) {
        // Measured from the last point kept, so a run of tiny steps still adds up to a new point.
        if (apart.empty() || glm::distance(apart.back().position, point.position) > 0.01f) apart.push_back(point);
    }
    if (apart.size() < 2) return;
    const std::vector<Rib> ribs = Ribs(apart, style.capLength);
    // The floor of 1 bounds the number of quads a long strip can be cut into.
    const float repeatLength = style.repeatLength > 0 ? std::max(style.repeatLength, 1.f) : ribs.back().distance;
    for (size_t i = 1; i < ribs.size(); ++i) DrawSegment(list, ribs[i - 1], ribs[i], repeatLength, style);
}

}  // namespace mivo
