// A box on an object, for game code that does its own touch handling. It takes no part in the widgets' hit test.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

class BoxCollider : public Component {
public:
    Vec2 size{1};
    Vec2 offset{0};

    void Describe(Fields& fields) override;

    Rect LocalBounds() const { return Rect::Around(offset, size); }
    Rect WorldBounds() const { return GetTransform().ToWorld().Bounds(LocalBounds()); }
    bool Contains(Vec2 worldPoint) const;
};

}  // namespace mivo
