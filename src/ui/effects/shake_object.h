// Shakes its object about the place where it stood at its first frame, or at its first shake if that came sooner.
#pragma once

#include "core/components/mono_base.h"
#include "core/root/root_connections.h"

namespace mivo {

class ShakeObject : public MonoBase, public CameraShaker {
public:
    void Describe(Fields& fields) override;

    void StartShake() { StartShake(_shakePower, _duration); }
    /// `shakePower` is the farthest that it strays.
    void StartShake(float shakePower, float duration);
    void StopShake();
    bool p_isShaking() const { return _isShaking; }

    void ShakeCamera() override { StartShake(); }
    void ShakeCamera(int power, float duration) override { StartShake(static_cast<float>(power), duration); }

protected:
    void OnFirstFrame() override { TakeOrigin(); }
    void OnEnable() override;
    void OnDisable() override { _isShaking = false; }

private:
    Routine Shake(float power, float duration);
    /// Once: the resting place is where the object stands at its first frame or its first shake, whichever is sooner.
    void TakeOrigin();

    float _shakePower = 1;
    float _duration = 0.5f;
    bool _isOnEnableShake = false;
    Vec2 _originPos{0};
    bool _hasOrigin = false;
    RoutineHandle _coShake;
    bool _isShaking = false;
};

}  // namespace mivo
