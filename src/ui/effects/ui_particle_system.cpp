/*
 * Lets a particle system be drawn and scaled as part of the UI. The drawable turns off the
 * system's own drawing and draws its particles itself. The control remembers the system's first
 * speed, size and tint, and derives later settings from these together with the scale, the alpha
 * and the screen rate.
 */
#include "ui/effects/ui_particle_system.h"

#include "engine/animation/particle_system.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_ParticleSystem);
MIVO_COMPONENT(UI_ParticleSystemControl);

void UI_ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("fixedTime", fixedTime);
    fields.Value("reverseIndex", reverseIndex);
}

void UI_ParticleSystem::OnCreate() {
    if (!Initialize()) SetEnabled(false);
}

bool UI_ParticleSystem::Initialize() {
    if (!pSystem) pSystem = GetComponent<ParticleSystem>();
    if (!pSystem) return false;
    pSystem->drawsItself = false;
    pSystem->SetOwnOrder(std::nullopt);
    // This only lowers the limit; a system that asks for fewer particles keeps its own number.
    pSystem->settings.maxParticles = std::min(pSystem->settings.maxParticles, MostParticles);
    pSystem->settings.rowsFromBottom = reverseIndex;
    return true;
}

void UI_ParticleSystem::OnLateFrame() {
    // With a system in hand this applies the settings again in every late frame, so changes made
    // to them elsewhere do not last.
    if (fixedTime) Initialize();
}

void UI_ParticleSystem::Draw(DrawList& list) {
    if (pSystem) pSystem->DrawParticles(list);
}

bool UI_ParticleSystemControl::_InitParticleSystem() {
    if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
    if (!_particleSystem) return false;
    // The start values are read once, before anything is scaled, or a later reading would take
    // scaled values for the original ones.
    if (!std::exchange(_isInitParam, true)) {
        _startSpeed = _particleSystem->settings.speedFactor;
        _startSize = _particleSystem->settings.sizeFactor;
        _startColor = _particleSystem->settings.tint;
    }
    return true;
}

void UI_ParticleSystemControl::scaleRate(float rate) {
    // Or-ing keeps a change pending when the same rate is set again before the next frame.
    _isNeedUpdate |= std::exchange(_scaleRate, rate) != rate;
}

void UI_ParticleSystemControl::alphaRate(float rate) {
    _alphaRate = Clamp01(rate);
    // Working from the start alpha lets a fade be undone: 0.8 at rate 0.5 gives 0.4, and rate 1
    // brings back 0.8.
    if (_particleSystem) _particleSystem->settings.tint = _startColor.WithAlpha(_startColor.a * _alphaRate);
}

void UI_ParticleSystemControl::OnFrame() {
    // Leaving before the flag is cleared keeps a change waiting until the system plays.
    if (!_InitParticleSystem() || !_particleSystem->IsPlaying()) return;
    const float rate = UIUtil::ComputeScreenRate();
    if (!std::exchange(_isNeedUpdate, false) && rate == _lastScreenRate) return;
    const float growth = rate / std::exchange(_lastScreenRate, rate) * _scaleRate;
    _particleSystem->settings.speedFactor = _startSpeed * _scaleRate * rate;
    _particleSystem->settings.sizeFactor = _startSize * _scaleRate * rate;
    for (Particle& particle : _particleSystem->Particles()) particle.size *= growth;
}

}  // namespace mivo
