/*
 * Finds the topmost object under a point by walking the scene depth first. HitTest turns the
 * window point into a world point and starts at each root. Visit hands the draw state and the
 * catching flag down by value, so one branch cannot affect its siblings, and Try keeps the best
 * candidate so far.
 */
#include "engine/widgets/raycaster.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_router.h"

namespace mivo {

MIVO_COMPONENT(Raycaster);

namespace {

/// Walks the world in drawing order, so that among equal orders the last to catch the point is the topmost.
class HitSearch {
public:
    explicit HitSearch(Vec2 worldPoint) : _point(worldPoint) {}

    SceneObject* Best() const { return _best; }

    void Visit(SceneObject& object, DrawState state, bool catching) {
        // Leaves out the whole branch, so a Raycaster further down cannot bring it back.
        if (!object.IsActive() || LetsTouchesThrough(object)) return;
        for (const auto& component : object.Components()) {
            if (dynamic_cast<const Raycaster*>(component.get())) catching = component->IsEnabled();
            const auto* node = dynamic_cast<const DrawNode*>(component.get());
            if (node && node->IsEnabled()) node->PassDown(state);
        }
        // Comes after the object's own nodes have passed down their state, so a clip set here
        // already cuts off this object as well as its children.
        if (state.clip && !state.clip->Contains(_point)) return;
        if (catching) Try(object, state.order);
        for (SceneObject* child : object.Children()) Visit(*child, state, catching);
    }

private:
    static bool LetsTouchesThrough(const SceneObject& object) {
        const auto* group = object.GetComponent<CanvasGroup>();
        return group && group->IsEnabled() && !group->blocksTouches;
    }

    void Try(SceneObject& object, DrawOrder inherited) {
        const Transform& transform = object.GetTransform();
        for (const auto& component : object.Components()) {
            const auto* area = dynamic_cast<const TouchArea*>(component.get());
            // An object scaled to nothing has no inverse, and the point could not be taken into
            // its local space.
            if (!area || !component->IsEnabled() || !transform.ToWorld().IsInvertible()) continue;
            const auto* node = dynamic_cast<const DrawNode*>(component.get());
            const DrawOrder order = node ? node->OwnOrder().value_or(inherited) : inherited;
            if ((_best && order < _bestOrder) || !area->CatchesTouch(transform.WorldToLocal(_point))) continue;
            _best = &object;
            _bestOrder = order;
        }
    }

    Vec2 _point;
    SceneObject* _best = nullptr;
    DrawOrder _bestOrder;
};

}  // namespace

void Raycaster::OnEnable() {
    PointerRouter::Current();
}

SceneObject* HitTest(Vec2 screenPoint) {
    HitSearch search(View::Current().ScreenToWorld(screenPoint));
    // Catching starts out false: without a Raycaster on it or above it, an object is never tried.
    for (SceneObject* root : World::Current().Roots()) search.Visit(*root, {}, false);
    return search.Best();
}

}  // namespace mivo
