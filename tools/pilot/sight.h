// What is on the screen, by name.
//
// An object is shown while it is active, not faded out, and at least partly on the screen and inside its masks.
// A name is object names joined by "/", each found among the descendants of the one before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_state.h"
#include "engine/scene/scene_object.h"

namespace mivo::pilot {

/// Good until the next frame.
struct Sighting {
    SceneObject* object = nullptr;
    DrawOrder order;
    /// The part of its rectangle that shows, in window pixels from the top left.
    Rect visible;
};

/// Every shown object of that name, from the bottom to the top.
std::vector<Sighting> FindAll(std::string_view name);
/// The topmost of them.
std::optional<Sighting> Find(std::string_view name);
bool IsShown(std::string_view name);

/// A line for each shown object at or below `root`, or in the whole world: its name, its centre and size, its text.
std::vector<std::string> DescribeTree(const SceneObject* root = nullptr);

/// Between window pixels from the top left and from the bottom left, either way.
Vec2 FlipY(Vec2 position);
/// In window pixels from the top left.
Vec2 WorldToWindow(Vec2 point);

}  // namespace mivo::pilot
