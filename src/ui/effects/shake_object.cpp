/*
 * Jolts an object to a new random point around its resting place in each frame, then puts it back.
 * Starting takes the resting place, ends the shake under way and runs a routine that moves the
 * object until its time is up.
 */
#include "ui/effects/shake_object.h"

#include <cmath>

#include "base/random.h"

namespace mivo {
namespace {

Vec2 PointInUnitCircle(Random& random) {
    const float angle = glm::radians(random.Range(0.f, 360.f));
    // The square root spreads the points evenly over the disc: a value of 0.25 gives radius 0.5,
    // and that inner circle holds a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Value());
}

}  // namespace

MIVO_COMPONENT(ShakeObject);

void ShakeObject::Describe(Fields& fields) {
    fields.Value("shakePower", _shakePower);
    fields.Value("duration", _duration);
    fields.Value("isOnEnableShake", _isOnEnableShake);
}

void ShakeObject::OnEnable() {
    if (_isOnEnableShake) StartShake();
}

void ShakeObject::TakeOrigin() {
    if (!std::exchange(_hasOrigin, true)) _originPos = GetTransform().LocalPosition();
}

void ShakeObject::StartShake(float shakePower, float duration) {
    // A shake on showing comes before the first frame, and must not throw the object to the origin and leave it there.
    TakeOrigin();
    // This moves the object to the resting place, so that must have been taken first.
    StopShake();
    _isShaking = true;
    if (IsActive()) _coShake = StartRoutine(Shake(shakePower, duration));
}

void ShakeObject::StopShake() {
    _coShake.Stop();
    GetTransform().SetLocalPosition(_originPos);
    _isShaking = false;
}

Routine ShakeObject::Shake(float power, float duration) {
    float timer = 0;
    while (timer <= duration) {
        GetTransform().SetLocalPosition(_originPos + PointInUnitCircle(CosmeticRandom()) * power);
        timer += Time::Delta();
        co_await NextFrame();
    }
    StopShake();
}

}  // namespace mivo
