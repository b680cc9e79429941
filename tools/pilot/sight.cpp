/*
 * Finds objects by name and works out which part of them shows. FindAll and DescribeTree walk the
 * active objects; Look decides whether one is shown and where, and Matches compares its path of
 * names. Find takes the last of what FindAll has sorted, and IsShown asks Find. Nothing is kept
 * between calls, so each one walks the world again and reflects the current frame.
 */
#include "pilot/sight.h"

#include <algorithm>
#include <span>

#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/widgets/text.h"

namespace mivo::pilot {
namespace {

std::optional<Sighting> Look(SceneObject& object, const DrawState& state) {
    const View view = View::Current();
    const Rect screen = Rect::Around(view.centre, view.WorldSize());
    // Without a mask the screen stands in for the clip, which changes nothing.
    const Rect seen = object.GetTransform().WorldRect().Intersection(screen).Intersection(state.clip.value_or(screen));
    // An object with no size of its own is a point, and counts as shown where that is.
    const Vec2 size = object.GetTransform().Size();
    // A point on the screen has an intersection of size 0, which would pass for empty, so only a
    // negative size puts it outside. On a screen from 0 to 10, a point at 5 gives a width of 0,
    // one at 12 gives 10 - 12 = -2.
    const bool isOutside = size.x > 0 && size.y > 0 ? seen.IsEmpty() : seen.Size().x < 0 || seen.Size().y < 0;
    if (state.alpha <= 0 || isOutside) return std::nullopt;
    // World y runs up and window y down, so the top left and bottom right corners are the ones
    // that become the smallest and largest in the window.
    return Sighting{&object, state.order, {WorldToWindow(seen.At({0, 1})), WorldToWindow(seen.At({1, 0}))}};
}

// Works from the last name upwards. For "A/B/C" the object must be C, then the nearest B above it
// is taken, then an A above that; other objects may lie between. Taking the nearest loses no
// match, as it leaves the most ancestors to search.
bool Matches(const SceneObject& object, std::span<const std::string_view> names) {
    if (object.Name() != names.back()) return false;
    size_t unmatched = names.size() - 1;
    for (const SceneObject* above = object.Parent(); above && unmatched > 0; above = above->Parent()) {
        if (above->Name() == names[unmatched - 1]) --unmatched;
    }
    return unmatched == 0;
}

std::string Describe(const Sighting& sighting, const SceneObject* root) {
    const SceneObject& object = *sighting.object;
    int depth = 0;
    // Counts the steps up to the root, or to the topmost ancestor when there is none. The line is
    // indented by one space a step.
    for (const SceneObject* above = &object; above != root && above->Parent(); above = above->Parent()) ++depth;
    const Vec2 centre = sighting.visible.Center(), size = sighting.visible.Size();
    const Text* text = object.GetComponent<Text>();
    return fmt::format("{:{}}{} at {:.0f},{:.0f} size {:.0f}x{:.0f}{}", "", depth, object.Name(), centre.x, centre.y,
                       size.x, size.y, text ? fmt::format(" '{}'", text->GetText()) : "");
}

}  // namespace

std::vector<Sighting> FindAll(std::string_view name) {
    const std::vector<std::string_view> names = Split(name, '/');
    std::vector<Sighting> found;
    VisitActiveObjects([&](SceneObject& object, const DrawState& state) {
        if (!Matches(object, names)) return;
        if (const auto sighting = Look(object, state)) found.push_back(*sighting);
    });
    // Stable, so among equal orders the object visited last stays last, and Find picks it.
    std::ranges::stable_sort(found, {}, &Sighting::order);
    return found;
}

std::optional<Sighting> Find(std::string_view name) {
    const std::vector<Sighting> found = FindAll(name);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

bool IsShown(std::string_view name) {
    return Find(name).has_value();
}

std::vector<std::string> DescribeTree(const SceneObject* root) {
    std::vector<std::string> lines;
    VisitActiveObjects([&](SceneObject& object, const DrawState& state) {
        if (root && !object.IsWithin(*root)) return;
        if (const auto sighting = Look(object, state)) lines.push_back(Describe(*sighting, root));
    });
    return lines;
}

// Its own inverse: on a screen 720 high, 100 becomes 620 and 620 becomes 100.
Vec2 FlipY(Vec2 position) {
    return {position.x, Device::Current().screenSize.y - position.y};
}

Vec2 WorldToWindow(Vec2 point) {
    return FlipY(View::Current().WorldToScreen(point));
}

}  // namespace mivo::pilot
