/*
 * Turns shapes given in local space into triangles in window pixels with premultiplied byte
 * colours. Reset starts a frame, BeginObject sets the transform, clip, alpha and order for the
 * shapes that follow, and Finish sorts. Both forms of Quad end in Mesh, which drops what cannot be
 * seen and hands shapes that stick out of an object's clip to Clip. Vertices and indices lie in
 * two shared arrays; a Shape holds only ranges into them, so sorting the shapes moves no geometry.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/texture.h"

namespace mivo {
namespace {

using ScreenVertex = DrawList::ScreenVertex;

// Two triangles that share the diagonal from corner 0 to corner 2, for corners given in order
// round the quad.
constexpr std::array QuadTriangles{0, 1, 2, 0, 2, 3};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

/// With premultiplied colour, light that is added is simply colour that covers nothing.
void SetColor(ScreenVertex& vertex, const Color& color, Blend blend) {
    const float alpha = Clamp01(color.a);
    vertex.color[0] = ToByte(color.r * alpha);
    vertex.color[1] = ToByte(color.g * alpha);
    vertex.color[2] = ToByte(color.b * alpha);
    vertex.color[3] = blend == Blend::Additive ? 0 : ToByte(alpha);
}

/// Judged by the first triangle, along whichever of its sides is least shrunk, so that no direction comes out blurred.
float ShrinkOf(const Texture& texture, const ScreenVertex* vertices, std::span<const int> triangles) {
    const Vec2 size(texture.Width(), texture.Height());
    const auto squared = [&](int from, int to) {
        const Vec2 texels = (vertices[to].uv - vertices[from].uv) * size;
        const Vec2 pixels = vertices[to].position - vertices[from].position;
        // The lower bound keeps a side that has collapsed to a point from dividing by zero.
        return glm::dot(texels, texels) / std::max(glm::dot(pixels, pixels), 1e-6f);
    };
    // The root comes last because the ratios are of squared lengths. If 256 texels fall on 64
    // pixels along one side and on 128 along the other, the shrinks are 4 and 2, and the result is
    // 2.
    return std::sqrt(std::min(squared(triangles[0], triangles[1]), squared(triangles[1], triangles[2])));
}

ScreenVertex Between(const ScreenVertex& from, const ScreenVertex& to, float t) {
    ScreenVertex vertex{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), {}};
    for (int i = 0; i < 4; ++i)
        vertex.color[i] = static_cast<std::uint8_t>(std::lround(Lerp(from.color[i], to.color[i], t)));
    return vertex;
}

/// Convex. Each of a rectangle's sides can add one corner to a triangle; the rest of the room is for rounding.
struct Polygon {
    std::array<ScreenVertex, 16> corners;
    int count = 0;

    void Add(const ScreenVertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }

    /// The part on the side of `limit` that `direction` points to.
    Polygon Cut(int axis, float limit, float direction) const {
        // Goes round the sides, keeping each corner on the wanted side of the line and adding a
        // point where a side crosses it. An empty polygon stays empty, so the cuts can be chained.
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const ScreenVertex &from = corners[i], &to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * direction;
            const float toDepth = (to.position[axis] - limit) * direction;
            if (fromDepth >= 0) kept.Add(from);
            // The depths lie on different sides of the limit, so their difference is not zero.
            // Depths of 3 and -1 put the crossing at t = 3 / 4.
            if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    Polygon Within(const Rect& rect) const {
        return Cut(0, rect.min.x, 1).Cut(0, rect.max.x, -1).Cut(1, rect.min.y, 1).Cut(1, rect.max.y, -1);
    }
};

}  // namespace

void DrawList::Reset(const Affine& worldToScreen, Vec2 screenSize) {
    _worldToScreen = worldToScreen;
    _pixelsPerUnit = glm::length(worldToScreen.x);
    _screen = {{0, 0}, screenSize};
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
    // Needs the new _screen and _worldToScreen, so it comes last. It also keeps the last object's
    // clip and alpha from reaching into the new frame.
    BeginObject({}, {});
}

void DrawList::BeginObject(const DrawState& state, const Affine& localToWorld) {
    _state = state;
    // The clip becomes an upright box in window pixels. Limiting it to the screen lets Mesh test
    // for both with one rectangle.
    _clip = state.clip ? _worldToScreen.Bounds(*state.clip).Intersection(_screen) : _screen;
    SetLocalToWorld(localToWorld);
}

void DrawList::SetLocalToWorld(const Affine& localToWorld) {
    _toScreen = _worldToScreen * localToWorld;
}

void DrawList::Finish() {
    // Must be stable: shapes of equal order keep the sequence in which they were added, which puts
    // parents beneath their children.
    std::ranges::stable_sort(_shapes, {}, &Shape::order);
}

void DrawList::Quad(const Texture* texture, const Rect& rect, const Paint& paint, const Rect& uv) {
    const std::array<Vertex, 4> corners{{{rect.min, uv.min},
                                         {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                         {rect.max, uv.max},
                                         {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
    Mesh(texture, corners, QuadTriangles, paint);
}

void DrawList::Quad(const Texture* texture, std::span<const Vertex, 4> corners, const Paint& paint) {
    Mesh(texture, corners, QuadTriangles, paint);
}

// Triangle indices count from the first of the given vertices, of which there must be at least
// one, and stay relative to the shape in the list.
void DrawList::Mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> triangles,
                    const Paint& paint) {
    const Color tint = paint.color.WithAlpha(paint.color.a * _state.alpha);
    if (triangles.size() < 3 || tint.a <= 0) return;

    const int firstVertex = static_cast<int>(_vertices.size());
    const int firstIndex = static_cast<int>(_indices.size());
    Rect bounds = Rect::Around(_toScreen.Point(vertices.front().position), {0, 0});
    for (const Vertex& vertex : vertices) {
        ScreenVertex& added = _vertices.emplace_back(ScreenVertex{_toScreen.Point(vertex.position), vertex.uv, {}});
        SetColor(added, vertex.color * tint, paint.blend);
        bounds = bounds.Including(added.position);
    }
    // Only vertices have been added so far, so shortening their array undoes the whole shape.
    if (!bounds.Overlaps(_clip)) return _vertices.resize(firstVertex);

    if (!texture) texture = &Texture::White();
    // Measured before clipping, because Clip replaces the vertices that the triangle indices refer
    // to.
    const float shrink = ShrinkOf(*texture, &_vertices[firstVertex], triangles);
    // Cutting the triangles here, instead of on the graphics device, lets clipped and unclipped shapes share a batch.
    if (_state.clip && bounds.Intersection(_clip) != bounds) {
        Clip(firstVertex, triangles);
    } else {
        _indices.insert(_indices.end(), triangles.begin(), triangles.end());
    }
    // The counts are taken from the array sizes because clipping changes both. A shape whose
    // bounds touch the clip but whose triangles miss it ends up with no indices.
    _shapes.push_back({_state.order, texture, paint.gray, shrink, firstVertex,
                       static_cast<int>(_vertices.size()) - firstVertex, firstIndex,
                       static_cast<int>(_indices.size()) - firstIndex});
}

// Replaces the shape's vertices with the corners of its cut triangles. Each kept polygon is
// convex, so a fan from its first corner fills it.
void DrawList::Clip(int firstVertex, std::span<const int> triangles) {
    const int wholeCount = static_cast<int>(_vertices.size()) - firstVertex;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Polygon triangle;
        for (const int index : triangles.subspan(i, 3)) triangle.Add(_vertices[firstVertex + index]);
        const Polygon kept = triangle.Within(_clip);

        // Counted as if the original vertices were already gone. With 4 originals, a first polygon
        // of 5 corners has its hub at 0 and the next polygon has its hub at 5.
        const int hub = static_cast<int>(_vertices.size()) - firstVertex - wholeCount;
        _vertices.insert(_vertices.end(), kept.corners.begin(), kept.corners.begin() + kept.count);
        for (int corner = 2; corner < kept.count; ++corner) {
            _indices.insert(_indices.end(), {hub, hub + corner - 1, hub + corner});
        }
    }
    // The originals go last, since triangles may share them and each one reads them.
    _vertices.erase(_vertices.begin() + firstVertex, _vertices.begin() + firstVertex + wholeCount);
}

}  // namespace mivo
