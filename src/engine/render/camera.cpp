/*
 * Joins the screen size to the position of the main camera to make the View that maps world points
 * to window pixels. Cameras join a per-run list when enabled and leave it when disabled.
 */
#include "engine/render/camera.h"

#include "base/per_run.h"
#include "engine/device/device.h"

namespace mivo {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

MIVO_COMPONENT(Camera);

View View::Current() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetView() : View{.screenSize = Device::Current().screenSize};
}

// The smaller ratio keeps the reference screen whole: 1440 x 1280 gives min(2, 1) = 1, so 1440 x
// 1280 units show.
float View::PixelsPerUnit() const {
    return std::min(screenSize.x / ReferenceScreen.x, screenSize.y / ReferenceScreen.y);
}

Affine View::WorldToScreen() const {
    return Affine::Of(WorldToScreen({0, 0}), 0, Vec2(PixelsPerUnit()));
}

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : PerRun<EnabledCameras>().list) {
        if (camera) return &*camera;
    }
    return nullptr;
}

View Camera::GetView() const {
    return {Device::Current().screenSize, GetTransform().Position()};
}

void Camera::OnEnable() {
    PerRun<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(PerRun<EnabledCameras>().list,
                  [this](const Ref<Camera>& camera) { return !camera || &*camera == this; });
}

}  // namespace mivo
