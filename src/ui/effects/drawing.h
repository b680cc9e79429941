// Lines and curves over everything else, for looking into a problem. Only a development build draws them.
#pragma once

#include "engine/scene/geometry.h"

namespace mivo {

class Texture;

/// Points and widths are window pixels from the top left. A line lasts for the frame in which it was asked for.
namespace Drawing {

#ifdef NDEBUG
inline constexpr bool IsAvailable = false;
#else
inline constexpr bool IsAvailable = true;
#endif

void DrawLine(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias);
/// These two draw in every build; the second passes over a line too short to have a direction.
void DrawLineWindows(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias);
void DrawLineMac(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias);
void BezierLine(Vec2 start, Vec2 startTangent, Vec2 end, Vec2 endTangent, Color color, float width, bool antiAlias,
                int segments);

Vec2 cubeBezier(Vec2 s, Vec2 st, Vec2 e, Vec2 et, float t);
Affine translationMatrix(Vec2 v);

/// Three pixels high, the outer two clear, which gives a line soft edges.
const Texture& adLineTex();
const Texture& lineTex();

}  // namespace Drawing
}  // namespace mivo
