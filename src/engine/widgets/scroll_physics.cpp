#include "engine/widgets/scroll_physics.h"

#include <cmath>

#include "engine/animation/smooth_damp.h"

namespace mivo {

namespace {

/// In units a second.
constexpr float LeastSpeed = 1;
/// A spring only ever nears its goal; from this close it is put there.
constexpr float SnapDistance = 0.05f;

}  // namespace

Rect GrownToView(const Rect& content, Vec2 pivot, Vec2 viewSize) {
    const Vec2 lacking = glm::max(viewSize - content.Size(), 0.f);
    return {content.min - lacking * pivot, content.max + lacking * (1.f - pivot)};
}

Vec2 EdgeOffset(const Rect& view, const Rect& content) {
    const Vec2 low = view.min - content.min;
    const Vec2 high = view.max - content.max;
    // Rounding can uncover both ends of an axis at once; the left and the top then win.
    return {low.x < 0 ? low.x : std::max(high.x, 0.f), high.y > 0 ? high.y : std::min(low.y, 0.f)};
}

float RubberBand(float pull, float viewSize, float give) {
    if (viewSize <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(pull) * give / viewSize + 1)) * viewSize, pull);
}

float Glide::Step(float position, float offset, float& velocity, float seconds) const {
    if (offset != 0) {
        if (std::abs(offset) > SnapDistance || std::abs(velocity) >= LeastSpeed) {
            return SmoothDamp(position, position + offset, velocity, elasticity, seconds);
        }
        velocity = 0;
        return position + offset;
    }
    velocity *= std::pow(deceleration, seconds);
    if (!inertia || std::abs(velocity) < LeastSpeed) velocity = 0;
    return position + velocity * seconds;
}

}  // namespace mivo
