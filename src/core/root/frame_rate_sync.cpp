/*
 * Turns vertical sync off once and sets the target rate anew each frame, so a changed `target`
 * soon applies.
 */
#include "core/root/frame_rate_sync.h"

#include "engine/device/device.h"

namespace mivo {

MIVO_COMPONENT(FrameRateSync);

void FrameRateSync::OnFirstFrame() {
    Device::Current().verticalSync = false;
}

void FrameRateSync::OnFrame() {
    Device::Current().targetFrameRate = target;
}

}  // namespace mivo
