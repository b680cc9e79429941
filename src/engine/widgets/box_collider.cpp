/*
 * Maps a world point into the object's own space and tests it against the box there, so the box
 * turns and scales with the object.
 */
#include "engine/widgets/box_collider.h"

namespace mivo {

MIVO_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    fields.Value("size", size);
    fields.Value("offset", offset);
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Transform& transform = GetTransform();
    // An object scaled to zero has no inverse transform, so it contains no point.
    return transform.ToWorld().IsInvertible() && LocalBounds().Contains(transform.WorldToLocal(worldPoint));
}

}  // namespace mivo
