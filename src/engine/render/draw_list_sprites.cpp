// The shapes that a sprite can be drawn as.
#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace mivo {
namespace {

/// Where the lines of a nine-slice cross one axis: on the screen and on the texture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;

    /// Drops whatever lies outside the span, without squeezing the rest.
    void Crop(float from, float to) {
        // The copy keeps the uncropped lines, since UvAt must not read values already moved. With
        // lines at 0, 10, 90, 100 and uv 0, 0.25, 0.75, 1, a crop to 0..50 moves the last two
        // lines to 50 and gives both uv 0.5, leaving the last strip without width.
        const Cuts whole = *this;
        for (size_t i = 0; i < at.size(); ++i) {
            at[i] = std::clamp(whole.at[i], from, to);
            if (at[i] != whole.at[i]) uv[i] = whole.UvAt(at[i]);
        }
    }

    float UvAt(float position) const {
        size_t i = 0;
        while (i < 2 && position > at[i + 1]) ++i;
        // A strip without width has nothing to interpolate over, so it gives the uv of its start
        // instead of dividing by zero.
        return at[i + 1] > at[i] ? Lerp(uv[i], uv[i + 1], (position - at[i]) / (at[i + 1] - at[i])) : uv[i];
    }
};

Cuts CutAxis(float from, float to, float lowBorder, float highBorder, float naturalSize, float borderScale) {
    return {{from, from + lowBorder * borderScale, to - highBorder * borderScale, to},
            {0, lowBorder / naturalSize, 1 - highBorder / naturalSize, 1}};
}

/// Borders too big for the rectangle shrink alike in both directions, so that round corners stay round.
float FittingBorderScale(const SpriteBorder& border, Vec2 size, float wanted) {
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a width of 40 limit the scale to 2/3, so each takes 20 and the
        // middle vanishes. A direction without borders sets no limit.
        if (borders[axis] > 0) wanted = std::min(wanted, size[axis] / borders[axis]);
    }
    return wanted;
}

constexpr auto NineSliceTriangles = [] {
    std::array<int, 54> triangles{};
    auto next = triangles.begin();
    // The lower left corners of the nine cells in a grid of 4 x 4 points, counted row by row. 3
    // and 7 are left out because they end a row. Adding 1 steps right and adding 4 steps up.
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int offset : {0, 1, 5, 0, 5, 4}) *next++ = corner + offset;
    }
    return triangles;
}();

/// Where a ray from the centre of the unit square leaves it, `turn` whole turns clockwise from the top.
Vec2 OnUnitSquare(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the longer component stretches the ray to the edge of the square. An eighth of a
    // turn lands on the corner (1, 1), and no turn on the top middle (0.5, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void DrawList::Sliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    if (rect.IsEmpty()) return;
    if (!sprite.HasBorder()) return Quad(&sprite.GetTexture(), rect, paint);
    Slice(sprite, rect, rect, paint, borderScale);
}

void DrawList::Filled(const Sprite& sprite, const Rect& rect, FillFrom from, float amount, const Paint& paint) {
    // Written as a negation so that NaN draws nothing too.
    if (!(amount > 0) || rect.IsEmpty()) return;
    if (amount >= 1) return Sliced(sprite, rect, paint);
    switch (from) {
        case FillFrom::Left: return Slice(sprite, rect, {rect.min, rect.At({amount, 1})}, paint, 1);
        case FillFrom::Right: return Slice(sprite, rect, {rect.At({1 - amount, 0}), rect.max}, paint, 1);
        case FillFrom::Bottom: return Slice(sprite, rect, {rect.min, rect.At({1, amount})}, paint, 1);
        case FillFrom::Top: return Slice(sprite, rect, {rect.At({0, 1 - amount}), rect.max}, paint, 1);
        case FillFrom::Clockwise: return Sweep(sprite, rect, amount, paint);
        case FillFrom::Anticlockwise: return Sweep(sprite, rect, -amount, paint);
    }
}

// Lays out the borders for all of `rect` and only then crops to `shown`, so they neither move nor
// shrink as a fill grows.
void DrawList::Slice(const Sprite& sprite, const Rect& rect, const Rect& shown, const Paint& paint, float borderScale) {
    const SpriteBorder& border = sprite.Border();
    const float scale = FittingBorderScale(border, rect.Size(), borderScale);
    Cuts columns = CutAxis(rect.min.x, rect.max.x, border.left, border.right, sprite.Size().x, scale);
    Cuts rows = CutAxis(rect.min.y, rect.max.y, border.bottom, border.top, sprite.Size().y, scale);
    columns.Crop(shown.min.x, shown.max.x);
    rows.Crop(shown.min.y, shown.max.y);

    std::array<Vertex, 16> grid;
    for (size_t i = 0; i < grid.size(); ++i) {
        grid[i] = {{columns.at[i % 4], rows.at[i / 4]}, {columns.uv[i % 4], rows.uv[i / 4]}};
    }
    Mesh(&sprite.GetTexture(), grid, NineSliceTriangles, paint);
}

// A fan round the centre, with the whole texture laid over the rectangle, so one point serves as
// both place and uv. Borders play no part.
void DrawList::Sweep(const Sprite& sprite, const Rect& rect, float turn, const Paint& paint) {
    static constexpr std::array Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<Vertex, 7> vertices{{{rect.Center(), {0.5f, 0.5f}}}};
    size_t count = 1;
    // The stops are the top, the four corners and the top again, since the outline is straight
    // between them. Stops past the end fold onto it: a quarter turn uses 0, 0.125 and then 0.25
    // four times, which leaves the last triangles without area.
    for (const float stop : {0.f, 0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
        const Vec2 uv = OnUnitSquare(std::copysign(std::min(stop, std::abs(turn)), turn));
        vertices[count++] = {rect.At(uv), uv};
    }
    Mesh(&sprite.GetTexture(), vertices, Fan, paint);
}

}  // namespace mivo
