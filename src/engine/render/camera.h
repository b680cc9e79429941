// How the world maps to the window: the reference screen always fits whole, and any room left over extends it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace mivo {

inline constexpr Vec2 ReferenceScreen{720, 1280};

/// Screen positions are window pixels from the bottom left.
struct View {
    Vec2 screenSize = ReferenceScreen;
    /// The world point in the middle of the window.
    Vec2 centre{0, 0};

    /// The device's screen, seen through the main camera, or from the origin when there is none.
    static View Current();

    float PixelsPerUnit() const;

    /// How much of the world shows: 720 x 1280, or more in one direction. A root canvas has this size.
    Vec2 WorldSize() const { return screenSize / PixelsPerUnit(); }
    Vec2 ScreenToWorld(Vec2 point) const { return (point - screenSize / 2.f) / PixelsPerUnit() + centre; }
    Vec2 WorldToScreen(Vec2 point) const { return (point - centre) * PixelsPerUnit() + screenSize / 2.f; }
    Affine WorldToScreen() const;
};

/// Centres the view on its object, so moving the object shakes or pans everything. A scene needs none.
class Camera : public Component {
public:
    /// The camera that was enabled first among those that still are, or null.
    static Camera* Main();

    Vec2 ScreenToWorld(Vec2 point) const { return GetView().ScreenToWorld(point); }
    Vec2 WorldToScreen(Vec2 point) const { return GetView().WorldToScreen(point); }
    View GetView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mivo
