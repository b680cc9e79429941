/*
 * Turns device figures into interface settings: the safe area into anchors relative to the screen,
 * and a drag length into pixels.
 */
#include "ui/scenes/screen_setup.h"

#include "engine/device/device.h"
#include "engine/widgets/pointer_router.h"

namespace mivo {

MIVO_COMPONENT(SafeArea);
MIVO_COMPONENT(UI_EventSystemSetting);

void SafeArea::OnCreate() {
    const Device& device = Device::Current();
    const Rect safeArea = device.SafeArea();
    Vec2 minAnchor = safeArea.min / device.screenSize;
    if (isScrollArea) minAnchor.y = 0;
    GetTransform().SetAnchors(minAnchor, safeArea.max / device.screenSize);
}

void UI_EventSystemSetting::OnCreate() {
    // At 254 dpi, 0.5 cm gives 0.5 * 254 / 2.54 = 50 pixels.
    PointerRouter::Current().SetDragThreshold(static_cast<int>(dragThresholdCM * Device::Current().dpi / inchToCm));
}

}  // namespace mivo
