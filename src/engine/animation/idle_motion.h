// The small endless movements that keep a picture alive: bobbing, swaying, pulsing, spinning and drifting.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

/// It moves the object about the pose it had at its first frame, touches only what it was given an amount for, and
/// puts that back when it is hidden.
class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void Show(float swing, double seconds);
    Vec2 Drifted(double seconds) const;

    Vec2 _bob{0};
    float _sway = 0;
    Vec2 _pulse{0};
    float _fade = 0;
    float _period = 2;
    float _phase = 0;
    float _spin = 0;
    Vec2 _drift{0};
    Vec2 _wrap{0};

    std::optional<Placement> _rest;
    float _restAlpha = 1;
    double _elapsed = 0;
};

}  // namespace mivo
