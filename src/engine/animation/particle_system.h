// Emits, moves and draws particles. Their randomness is the cosmetic stream's, never that of the rules.
#pragma once

#include "engine/animation/particles.h"
#include "engine/render/drawable.h"

namespace mivo {

/// Play, Stop, Restart and IsAlive take in the systems below it too, and an order of its own passes down to them.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    /// Off while another component calls DrawParticles in its stead.
    bool drawsItself = true;

    void Describe(Fields& fields) override;
    void PassDown(DrawState& state) const override;
    void Draw(DrawList& list) override;
    void DrawParticles(DrawList& list) const;

    /// Begins a cycle, unless one is under way.
    void Play();
    /// Emits no more; the living particles run their course.
    void Stop();
    /// Drops the living particles and begins anew.
    void Restart();

    /// This system alone is emitting or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsAlive() const;
    std::span<Particle> Particles() { return _particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void Begin();
    void Simulate(float seconds);
    void RunCycle(float seconds);
    int BurstsBetween(float from, float to) const;
    int TakeFromRate(float seconds);
    void Emit(int count, Vec2 at);
    void Feed(const Particle& particle, float seconds);
    bool IsFed() const;

    std::vector<Ref<ParticleSystem>> _along, _atDeath;
    std::vector<Particle> _particles;
    bool _emitting = false;
    /// Within the cycle; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned.
    float _owed = 0;
};

}  // namespace mivo
