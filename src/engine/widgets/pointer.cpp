/*
 * Takes a pointer's window pixels through the current view into the world, and from there into an
 * object's own space.
 */
#include "engine/widgets/pointer.h"

#include "engine/render/camera.h"

namespace mivo {

Vec2 PointerEvent::WorldPosition() const {
    return View::Current().ScreenToWorld(position);
}

Vec2 PointerEvent::PositionIn(const Transform& space) const {
    return space.WorldToLocal(WorldPosition());
}

}  // namespace mivo
