// The arithmetic of scrolling: edges, the rubber band beyond them, and the glide after a release.
#pragma once

#include "engine/scene/geometry.h"

namespace mivo {

/// The content grown about its pivot to be no smaller than the view, so that short content has one place of rest.
Rect GrownToView(const Rect& content, Vec2 pivot, Vec2 viewSize);

/// The move that makes the content cover the view again; zero while it does.
Vec2 EdgeOffset(const Rect& view, const Rect& content);

/// How much of a pull beyond an edge shows. It starts at `give` of the pull and never reaches the view's size.
float RubberBand(float pull, float viewSize, float give);

struct Glide {
    /// About how long the return from beyond an edge takes, in seconds.
    float elasticity = 0.1f;
    /// The part of the speed that is left after a second.
    float deceleration = 0.135f;
    bool inertia = true;

    /// One frame of one axis with no finger on it: the new position. `offset` is its EdgeOffset.
    float Step(float position, float offset, float& velocity, float seconds) const;
};

}  // namespace mivo
