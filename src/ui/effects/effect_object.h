// The life of an effect: it sizes the particle systems below it, and removes its object when they have died.
#pragma once

#include <map>
#include <variant>

#include "engine/scene/object_template.h"
#include "ui/effects/effect_marker.h"

namespace mivo {

class ParticleSystem;
class Trail;

/// Only the first particle system, with those below it, keeps the object alive. Without any, it lasts `lifeTime`.
class EffectObject : public MonoBase {
public:
    /// What the effect was made from: a template, or the pooled object itself.
    using Source = std::variant<Ref<SceneObject>, AssetPtr<ObjectTemplate>>;

    /// For an effect that is never removed: it hides itself so long after each showing. 0 is never.
    float p_AutoActiveOffTime = 0;
    /// Recorded for the caller; drawing goes by order alone.
    int renderQueue = 3000;

    void Describe(Fields& fields) override;

    void Create(Source goEffect, float scale);
    void Play(bool isReplay);
    void Stop();
    /// Ends the looping systems after so many seconds.
    void SetDestroyLoop(float fLifeTime);
    void SetMarkerPosition(SceneObject* target, Effect_MarkingPosition markingPos);
    void SetMarkerTarget(SceneObject* target) { _markingTarget = target; }
    void SetUIParticleSystem();
    void SetUIparticleSystemControl();
    /// Reaches the systems that have a UI_ParticleSystemControl.
    void SetParticleAlphaRate(float rate);
    /// Moves AlphaRate alone; the particles follow when it is passed to SetParticleAlphaRate.
    void SetParticleAlphaFade(float targetAlpha, float speed);
    void SetParticleRestart();
    void UpdateparticleScreenRateSize();

    const std::vector<Ref<ParticleSystem>>& LstParticleSystem() const { return _lstParticleSystem; }
    const Source& Effect() const { return _effect; }
    float Scale() const { return _scale; }
    void Scale(float scale) { _scale = scale; }
    bool IsLoopEffect() const { return _isLoopEffect; }
    float AlphaRate() const { return _alphaRate; }
    float ScaleRate() const { return 1; }
    bool IsNonLifeCycleEffect() const { return _isNonLifeCycleEffect; }
    void IsNonLifeCycleEffect(bool isNever) { _isNonLifeCycleEffect = isNever; }

protected:
    void OnCreate() override { _Init(); }
    void OnEnable() override;

private:
    void OnFrame() override;
    void _Init();
    /// Those of the list that still exist.
    std::vector<ParticleSystem*> Systems() const;
    void Resize(ParticleSystem& system);
    void RunLifeCycle();
    bool OutlivesLifeTime();
    void EndLoops();
    Routine _PlayParticleFadeOut(float targetAlpha, float speed);

    bool _isDestroyLoop = false;
    float _updateLifeTime = 0;
    float _lifeTime = 0;
    std::vector<Ref<ParticleSystem>> _lstParticleSystem;
    Source _effect;
    Ref<Trail> _trail;
    float _scale = 1;
    bool _isLoopEffect = false;
    /// Each system's size factor as first seen, by its id.
    std::map<uint64_t, float> _dicParticleStartSize;
    float _lastComputeScreenRate = 1;
    bool _isEnableUpdateScreenRateSize = false;
    bool _isMarkingPosition = false;
    Effect_MarkingPosition _markingPosition = Effect_MarkingPosition::Root;
    Ref<SceneObject> _markingTarget;
    float _alphaRate = 1;
    bool _isNonLifeCycleEffect = false;
    float _autoActiveOffPlayTime = 0;
};

}  // namespace mivo
