#include "ui/effects/effect_object.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/trail.h"
#include "ui/effects/ui_particle_system.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(EffectObject);

void EffectObject::Describe(Fields& fields) {
    fields.Value("lifeTime", _lifeTime);
    fields.Link("trail", _trail);
    fields.Value("isEnableUpdateScreenRateSize", _isEnableUpdateScreenRateSize);
    fields.Value("isNonLifeCycleEffect", _isNonLifeCycleEffect);
    fields.Value("autoActiveOffTime", p_AutoActiveOffTime);
}

void EffectObject::Create(Source goEffect, float scale) {
    _effect = std::move(goEffect);
    _scale = scale;
    _Init();
}

void EffectObject::_Init() {
    _isLoopEffect = false;
    const auto systems = Object().GetComponentsInChildren<ParticleSystem>();
    if (systems.empty()) return;
    _lstParticleSystem.assign(systems.begin(), systems.end());
    for (ParticleSystem* system : systems) {
        _isLoopEffect |= system->settings.loop;
        Resize(*system);
    }
    if (!_trail) _trail = GetComponent<Trail>();
}

void EffectObject::Resize(ParticleSystem& system) {
    // Always from the first size, or a pooled effect would grow with every use.
    const float first = _dicParticleStartSize.try_emplace(system.Id(), system.settings.sizeFactor).first->second;
    system.settings.sizeFactor = first * _scale * _lastComputeScreenRate;
}

std::vector<ParticleSystem*> EffectObject::Systems() const {
    std::vector<ParticleSystem*> systems(_lstParticleSystem.begin(), _lstParticleSystem.end());
    std::erase(systems, nullptr);
    return systems;
}

void EffectObject::OnEnable() {
    if (_trail) _trail->Clear();
    _autoActiveOffPlayTime = 0;
    _updateLifeTime = 0;
}

void EffectObject::OnFrame() {
    RunLifeCycle();
    if (_isEnableUpdateScreenRateSize) UpdateparticleScreenRateSize();
    if (_isMarkingPosition) {
        GetTransform().SetPosition(EffectMarker::GetMarkerPosition(_markingTarget, static_cast<int>(_markingPosition)));
    }
    if (_isDestroyLoop && OutlivesLifeTime()) EndLoops();
}

void EffectObject::RunLifeCycle() {
    if (!_isNonLifeCycleEffect) {
        const ParticleSystem* first = _lstParticleSystem.empty() ? nullptr : _lstParticleSystem.front().Get();
        if (first ? !first->IsAlive() : OutlivesLifeTime()) UIUtil::DestroyGameObject(&Object());
    } else if (p_AutoActiveOffTime != 0) {
        _autoActiveOffPlayTime += Time::Delta();
        if (_autoActiveOffPlayTime >= p_AutoActiveOffTime) Object().SetActive(false);
    }
}

bool EffectObject::OutlivesLifeTime() {
    _updateLifeTime += Time::Delta();
    return _updateLifeTime >= _lifeTime;
}

void EffectObject::SetDestroyLoop(float fLifeTime) {
    _updateLifeTime = 0;
    _isDestroyLoop = true;
    _lifeTime = fLifeTime;
}

void EffectObject::EndLoops() {
    constexpr float LongestLifeToWaitFor = 5;
    bool lingers = false;
    for (ParticleSystem* system : Systems()) {
        lingers |= std::exchange(system->settings.loop, false) && system->settings.life.y > LongestLifeToWaitFor;
    }
    for (Skeleton* figure : Object().GetComponentsInChildren<Skeleton>()) figure->SetEnabled(false);
    _isDestroyLoop = false;
    if (lingers) UIUtil::DestroyGameObject(&Object());
}

void EffectObject::Play(bool isReplay) {
    if (isReplay) Stop();
    for (ParticleSystem* system : Systems()) system->Play();
}

void EffectObject::Stop() {
    for (ParticleSystem* system : Systems()) system->Stop();
}

void EffectObject::SetParticleRestart() {
    for (ParticleSystem* system : Systems()) system->Restart();
}

void EffectObject::SetMarkerPosition(SceneObject* target, Effect_MarkingPosition markingPos) {
    _isMarkingPosition = true;
    _markingPosition = markingPos;
    _markingTarget = target;
}

void EffectObject::SetUIParticleSystem() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) {
        if (&system->Object() != &Object()) system->Object().GetOrAddComponent<UI_ParticleSystem>();
    }
}

void EffectObject::SetUIparticleSystemControl() {
    for (ParticleSystem* system : Systems()) system->Object().GetOrAddComponent<UI_ParticleSystemControl>();
}

void EffectObject::SetParticleAlphaRate(float rate) {
    _alphaRate = rate;
    for (ParticleSystem* system : Systems()) {
        if (auto* control = system->GetComponent<UI_ParticleSystemControl>()) control->alphaRate(rate);
    }
}

void EffectObject::SetParticleAlphaFade(float targetAlpha, float speed) {
    StartRoutine(_PlayParticleFadeOut(Clamp01(targetAlpha), speed));
}

Routine EffectObject::_PlayParticleFadeOut(float targetAlpha, float speed) {
    while (_alphaRate != targetAlpha) {
        const float step = std::abs(speed) * Time::Delta();
        _alphaRate = std::clamp(targetAlpha, _alphaRate - step, _alphaRate + step);
        co_await NextFrame();
    }
}

void EffectObject::UpdateparticleScreenRateSize() {
    const float rate = UIUtil::ComputeScreenRate();
    if (rate == _lastComputeScreenRate) return;
    const float growth = rate / std::exchange(_lastComputeScreenRate, rate);
    for (ParticleSystem* system : Systems()) {
        Resize(*system);
        for (Particle& particle : system->Particles()) particle.size *= growth;
    }
}

}  // namespace mivo
