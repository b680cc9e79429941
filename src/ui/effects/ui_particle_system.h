// Components that fit the particle system on their object into the UI.
#pragma once

#include "core/components/mono_base.h"
#include "engine/render/drawable.h"

namespace mivo {

class ParticleSystem;

/// Draws the particles in the system's stead, so they sort with the widgets around them whatever order the system has.
class UI_ParticleSystem : public Drawable {
public:
    static constexpr int MostParticles = 14000;

    /// It keeps looking for a system when it has lost its own.
    bool fixedTime = true;
    /// The sheet's first frames are in its bottom row.
    bool reverseIndex = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// False when the object has no particle system.
    bool Initialize();
    void ReleaseMemory() { pSystem = nullptr; }

protected:
    void OnCreate() override;
    void OnDestroy() override { ReleaseMemory(); }

private:
    void OnLateFrame() override;

    Ref<ParticleSystem> pSystem;
};

/// Scales the particles with the screen and by a factor, and fades the new ones.
class UI_ParticleSystemControl : public MonoBase {
public:
    float scaleRate() const { return _scaleRate; }
    /// Takes effect in the next frame.
    void scaleRate(float rate);
    float alphaRate() const { return _alphaRate; }
    void alphaRate(float rate);

protected:
    void OnCreate() override { _InitParticleSystem(); }

private:
    void OnFrame() override;
    bool _InitParticleSystem();

    Ref<ParticleSystem> _particleSystem;
    float _startSpeed = 1;
    float _startSize = 1;
    Color _startColor;
    float _scaleRate = 1;
    float _alphaRate = 1;
    float _lastScreenRate = 1;
    bool _isInitParam = false;
    bool _isNeedUpdate = false;
};

}  // namespace mivo
