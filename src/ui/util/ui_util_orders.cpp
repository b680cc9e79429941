// Drawing orders relative to the enclosing canvas.
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/canvas.h"
#include "ui/util/ui_util.h"

namespace mivo::UIUtil {
namespace {

// The search begins at the target itself, so a canvas on it is found before one above it. Without
// any canvas the result is empty.
std::optional<DrawOrder> EnclosingOrder(AnyObject target) {
    const Canvas* canvas = target ? target->GetComponentInParents<Canvas>() : nullptr;
    return canvas ? std::optional(canvas->EffectiveOrder()) : std::nullopt;
}

void SetCanvasOrder(Canvas* target, int order, bool isRelative, bool self) {
    // A canvas at the top of the hierarchy is left untouched, even with `self`.
    if (!target || !target->Object().Parent()) return;
    // The base is read before the override is switched on, while the target still has its former
    // order.
    const std::optional<DrawOrder> base = EnclosingOrder(self ? &target->Object() : target->Object().Parent());
    target->SetOverridesOrder(true);
    // With no canvas to go by, the override stays on and the canvas keeps its own layer and order.
    if (!base) return;
    target->SetLayer(base->layer);
    // On a base of 10, an order of 5 gives 15 when relative and 5 otherwise; the layer is the
    // base's either way.
    target->SetOrder(order + (isRelative ? base->order : 0));
}

void SetOrder(AnyObject target, Drawable* drawable, int order, bool findParentCanvas) {
    if (!drawable) return;
    if (findParentCanvas) return SetSortingOrderByUICanvas(target, drawable, order);
    // Without the parent canvas the order is absolute, and the drawable stays in the layer that it
    // has now.
    drawable->SetOwnOrder(DrawOrder{drawable->EffectiveOrder().layer, order});
}

}  // namespace

void SetCanvasSortingOrderByUICanvas(Canvas* target, int addSortingOrder, bool self) {
    SetCanvasOrder(target, addSortingOrder, true, self);
}

void SetCanvasSortingOrderValue(Canvas* target, int setSortingOrder, bool self) {
    SetCanvasOrder(target, setSortingOrder, false, self);
}

void AddCanvasSortingorder(AnyObject go, int value) {
    // Builds on the canvas's present order, so calls add up: two calls with 5 take 10 to 20.
    if (Canvas* canvas = go ? go->GetComponent<Canvas>() : nullptr) canvas->SetOrder(canvas->Order() + value);
}

void SetSortingOrderByUICanvas(AnyObject target, Drawable* renderer, int addSortingOrder) {
    const std::optional<DrawOrder> base = EnclosingOrder(target);
    if (base && renderer) renderer->SetOwnOrder(DrawOrder{base->layer, base->order + addSortingOrder});
}

void SetEffectSortingOrderByUICanvas(ParticleSystem* particles, int addSortingOrder) {
    if (!particles) return;
    for (Drawable* drawable : particles->Object().GetComponentsInChildren<Drawable>(true)) {
        // The canvas is sought from the particle system, not from each drawable, so all of them
        // get the same order.
        SetSortingOrderByUICanvas(particles, drawable, addSortingOrder);
    }
}

void SetSkeletonAnimsSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas) {
    if (!target) return;
    // A skeleton on the target itself leaves one order free below it.
    int order = addSortingOrder + (target->GetComponent<Skeleton>() ? 1 : 0);
    for (Skeleton* skeleton : target->GetComponentsInChildren<Skeleton>()) {
        // With `addSortingOrder` 3, three skeletons get 3, 4 and 5, or 4, 5 and 6 if one is on the
        // target itself.
        SetOrder(target, skeleton, order++, findParentCanvas);
    }
}

void SetSkeletonAnimSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas) {
    Skeleton* skeleton = target ? target->GetComponentInChildren<Skeleton>(true) : nullptr;
    // The canvas is sought from the skeleton upwards, so one between it and the target is the
    // base. A missing skeleton passes as null, which `SetOrder` ignores.
    SetOrder(skeleton, skeleton, addSortingOrder, findParentCanvas);
}

void SetParticleSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas) {
    // Only the target's own particle system is set; those below it keep their orders.
    if (target) SetOrder(target, target->GetComponent<ParticleSystem>(), addSortingOrder, findParentCanvas);
}

}  // namespace mivo::UIUtil
