/*
 * Walks the contours of a FreeType outline and raises the alpha of the pixels near them. FreeType
 * calls the four callbacks, which turn its points into pixels and pass them to the brush that
 * travels along as the user pointer. Curves are split into straight pieces, so all painting ends
 * in LineTo. The brush remembers where the last piece ended, so steps must arrive in contour
 * order.
 */
#include "engine/render/text/glyph_growth.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/scene/geometry.h"

namespace mivo {
namespace {

/// A round brush, drawn along the contours.
class Brush {
public:
    // The extra half pixel centres the soft edge on the radius: for radius 2, alpha is full up to
    // a distance of 1.5, about half at 2 and zero from 2.5 on.
    Brush(float radius, Bitmap& bitmap) : _reach(radius + 0.5f), _bitmap(bitmap) {}

    void MoveTo(Vec2 point) { _at = point; }

    void LineTo(Vec2 to) {
        const int left = std::max(0, static_cast<int>(std::min(_at.x, to.x) - _reach));
        const int right = std::min(_bitmap.width - 1, static_cast<int>(std::max(_at.x, to.x) + _reach));
        const int bottom = std::max(0, static_cast<int>(std::min(_at.y, to.y) - _reach));
        const int top = std::min(_bitmap.height - 1, static_cast<int>(std::max(_at.y, to.y) + _reach));
        for (int y = bottom; y <= top; ++y) {
            // Rows are counted from the top but y from the bottom, so y = 0 is the last row.
            Pixel* row = &_bitmap.At(0, _bitmap.height - 1 - y);
            for (int x = left; x <= right; ++x) {
                // Keeping the larger alpha preserves the letter already there and stops
                // overlapping pieces from adding up at their joints.
                if (row[x].a < 255) row[x].a = std::max(row[x].a, Coverage(x + 0.5f, y + 0.5f, to));
            }
        }
        _at = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        // Enough pieces to stay within a tenth of a pixel of the curve.
        const Vec2 from = _at;
        const float bend = std::max(glm::length(from - 2.f * first + second), glm::length(first - 2.f * second + to));
        // The error is at most 0.75 * bend / pieces². A bend of 4 gives 6 pieces and an error of
        // about 0.08.
        const int pieces = 1 + static_cast<int>(std::sqrt(7.5f * bend));
        for (int i = 1; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / pieces, s = 1 - t;
            LineTo(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * to);
        }
    }

    // The same curve as a cubic, whose control points lie two thirds of the way from each end to
    // the single one.
    void CurveTo(Vec2 control, Vec2 to) { CurveTo(Lerp(_at, control, 2 / 3.f), Lerp(to, control, 2 / 3.f), to); }

private:
    std::uint8_t Coverage(float x, float y, const Vec2& to) const {
        const float wayX = to.x - _at.x, wayY = to.y - _at.y, dx = x - _at.x, dy = y - _at.y;
        // Clamping to the ends makes the caps round. The tiny term keeps a piece of no length from
        // dividing by zero, so it paints a dot.
        const float along = Clamp01((dx * wayX + dy * wayY) / (wayX * wayX + wayY * wayY + 1e-6f));
        const float offX = dx - along * wayX, offY = dy - along * wayY;
        return static_cast<std::uint8_t>(255 * Clamp01(_reach - std::sqrt(offX * offX + offY * offY)));
    }

    float _reach;
    Bitmap& _bitmap;
    Vec2 _at{0};
};

using Point = const FT_Vector*;

Vec2 InPixels(Point point) {
    return Vec2(point->x, point->y) / 64.f;
}

int Move(Point to, void* brush) {
    static_cast<Brush*>(brush)->MoveTo(InPixels(to));
    // Anything but zero would make FreeType stop the walk.
    return 0;
}

int Line(Point to, void* brush) {
    static_cast<Brush*>(brush)->LineTo(InPixels(to));
    return 0;
}

int Quadratic(Point control, Point to, void* brush) {
    static_cast<Brush*>(brush)->CurveTo(InPixels(control), InPixels(to));
    return 0;
}

int Cubic(Point first, Point second, Point to, void* brush) {
    static_cast<Brush*>(brush)->CurveTo(InPixels(first), InPixels(second), InPixels(to));
    return 0;
}

}  // namespace

void CoverAround(FT_Outline& contours, float radius, Bitmap& bitmap) {
    Brush brush(radius, bitmap);
    const FT_Outline_Funcs steps{Move, Line, Quadratic, Cubic};
    FT_Outline_Decompose(&contours, &steps, &brush);
}

}  // namespace mivo
