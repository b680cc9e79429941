/*
 * Moves an object around a remembered pose with one shared sine swing, plus spin and drift that
 * grow with time. OnFrame records the pose before its first change, and everything shown is
 * computed from that pose, so errors don't build up. OnDisable restores it and forgets it, and the
 * next frame after that records a new one.
 */
#include "engine/animation/idle_motion.h"

#include <cmath>
#include <numbers>

#include "engine/animation/appearance.h"

namespace mivo {

MIVO_COMPONENT(IdleMotion);

void IdleMotion::Describe(Fields& fields) {
    fields.Value("bob", _bob);
    fields.Value("sway", _sway);
    fields.Value("pulse", _pulse);
    fields.Value("fade", _fade);
    fields.Value("period", _period);
    fields.Value("phase", _phase);
    fields.Value("spin", _spin);
    fields.Value("drift", _drift);
    fields.Value("wrap", _wrap);
}

void IdleMotion::OnFrame() {
    Component* faded = _fade != 0 ? FindFaded(Object()) : nullptr;
    if (!_rest) {
        _rest = GetTransform().GetPlacement();
        if (faded) _restAlpha = TintOf(*faded).a;
    }
    _elapsed += Time::Delta();
    // The phase counts in turns, so 0.25 starts at the top of the swing. Without a positive period
    // the swing stays 0.
    const double turns = _period > 0 ? _elapsed / _period + _phase : 0;
    const auto swing = static_cast<float>(std::sin(turns * 2 * std::numbers::pi));
    Show(swing, _elapsed);
    // Fading only lowers the alpha: with a fade of 0.4 and a resting alpha of 1, swings of 1, 0
    // and -1 give 1, 0.8 and 0.6.
    if (faded) SetTint(*faded, TintOf(*faded).WithAlpha(_restAlpha * (1 - _fade * (1 - swing) / 2)));
}

void IdleMotion::OnDisable() {
    if (!_rest) return;
    // Must come before the reset below, since Show reads _rest.
    Show(0, 0);
    Component* faded = _fade != 0 ? FindFaded(Object()) : nullptr;
    if (faded) SetTint(*faded, TintOf(*faded).WithAlpha(_restAlpha));
    _rest.reset();
}

void IdleMotion::Show(float swing, double seconds) {
    Transform& transform = GetTransform();
    if (_bob != Vec2(0) || _drift != Vec2(0)) transform.SetAnchoredPosition(Drifted(seconds) + _bob * swing);
    if (_pulse != Vec2(0)) transform.SetScale(_rest->scale * (1.f + _pulse * swing));
    if (_sway == 0 && _spin == 0) return;
    // The remainder is taken in double, so a long spin keeps its precision when narrowed to float.
    transform.SetRotation(_rest->rotation + _sway * swing + static_cast<float>(std::fmod(_spin * seconds, 360)));
}

Vec2 IdleMotion::Drifted(double seconds) const {
    Vec2 position = _rest->position + _drift * static_cast<float>(seconds);
    // With a wrap of -100 to 100, 130 becomes -70 and -130 becomes 70.
    if (_wrap.y > _wrap.x) position.x = _wrap.x + glm::mod(position.x - _wrap.x, _wrap.y - _wrap.x);
    return position;
}

}  // namespace mivo
