/*
 * Runs emitters that can feed one another. Begin starts a cycle; each late frame Simulate moves
 * the living particles, lets Feed emit from them into linked systems, drops the dead and then has
 * RunCycle emit new ones. A system linked by its direct parent starts no cycle of its own and gets
 * its particles through the parent's Feed. _time and _owed carry the place in the cycle and the
 * part-earned particle from frame to frame.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/sprite.h"

namespace mivo {
namespace {

constexpr float PrewarmStep = 0.1f;
// Keeps the loop in RunCycle moving forward when the duration is 0.
constexpr float ShortestCycle = 0.01f;

}  // namespace

MIVO_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    settings.Describe(fields);
    fields.Link("along", _along);
    fields.Link("atDeath", _atDeath);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnShow) Begin();
}

void ParticleSystem::OnDisable() {
    // Begin ignores a system that is emitting, so this must be cleared for the next showing to
    // start a cycle.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Restart() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
    // Without this, Play would skip the systems still emitting, and they would go on in mid-cycle.
    Stop();
    Play();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

bool ParticleSystem::IsFed() const {
    const auto* parent = Object().Parent() ? Object().Parent()->GetComponent<ParticleSystem>() : nullptr;
    const auto isThis = [this](const ParticleSystem* system) { return system == this; };
    return parent && (std::ranges::any_of(parent->_along, isThis) || std::ranges::any_of(parent->_atDeath, isThis));
}

void ParticleSystem::Begin() {
    if (_emitting || !Object().IsActive() || IsFed()) return;
    _emitting = true;
    _time = -settings.delay;
    _owed = 0;
    // Simulates as long as the longest life, so the system opens already filled: a life.y of 2
    // gives 20 steps.
    const int steps = settings.prewarm ? static_cast<int>(settings.life.y / PrewarmStep) : 0;
    for (int step = 0; step < steps; ++step) Simulate(PrewarmStep);
}

void ParticleSystem::OnLateFrame() {
    Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : _particles) {
        MoveParticle(particle, settings, seconds);
        if (!_along.empty() || !_atDeath.empty()) Feed(particle, seconds);
    }
    // The dead go only after the loop, because Feed must see a particle at the end of its life to
    // emit from _atDeath. New particles come last, so they don't age in the step that makes them.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting) RunCycle(seconds);
}

void ParticleSystem::RunCycle(float seconds) {
    const float duration = std::max(settings.duration, ShortestCycle);
    // Splits a step at the end of the cycle. With a duration of 1, a _time of 0.9 and a step of
    // 0.3, the first pass covers 0.1 and the second, if looping, covers 0.2 of the new cycle. The
    // delay isn't repeated, since _time restarts at 0.
    while (_emitting && seconds > 0) {
        const float until = std::min(_time + seconds, duration);
        // Raising both ends to 0 keeps the delay from earning particles by rate.
        Emit(BurstsBetween(_time, until) + TakeFromRate(std::max(until, 0.f) - std::max(_time, 0.f)), {0, 0});
        seconds = until < duration ? 0 : seconds - (until - _time);
        _time = until < duration ? until : 0;
        _emitting = until < duration || settings.loop;
    }
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const Keyframe& burst : settings.bursts.keys) {
        // The start is included and the end is not, so a burst on the border between two steps
        // counts once.
        if (from <= burst.time && burst.time < to) count += static_cast<int>(burst.value.x);
    }
    return count;
}

int ParticleSystem::TakeFromRate(float seconds) {
    // At a rate of 10, a step of 0.25 earns 2.5: two are emitted and 0.5 waits, so the next such
    // step gives three.
    _owed += settings.rate * seconds;
    const int count = static_cast<int>(_owed);
    _owed -= static_cast<float>(count);
    return count;
}

void ParticleSystem::Emit(int count, Vec2 at) {
    // At the limit this is 0 or less and the loop doesn't run, so MakeParticle never divides by a
    // count of 0.
    count = std::min(count, settings.maxParticles - static_cast<int>(_particles.size()));
    for (int index = 0; index < count; ++index) {
        Particle particle = MakeParticle(settings, CosmeticRandom(), index, count);
        particle.position += at;
        // World-space particles are converted once, at birth, and don't follow the object
        // afterwards. Their size takes the horizontal scale alone.
        if (settings.worldSpace) {
            particle.position = GetTransform().LocalToWorld(particle.position);
            particle.velocity = GetTransform().ToWorld().Vector(particle.velocity);
            particle.size *= GetTransform().WorldScale().x;
        }
        _particles.push_back(particle);
    }
}

void ParticleSystem::Feed(const Particle& particle, float seconds) {
    const Vec2 world = settings.worldSpace ? particle.position : GetTransform().LocalToWorld(particle.position);
    const auto emit = [&](ParticleSystem& child, int count) {
        // Emitting into itself would grow the vector that Simulate is walking through.
        if (&child == this || !child.IsRunning()) return;
        const size_t first = child._particles.size();
        child.Emit(count, child.GetTransform().WorldToLocal(world));
        // Only the particles just added, from `first` on, take the colour of the one that fed
        // them.
        for (Particle& born : child.Particles().subspan(first)) born.color = born.color * particle.color;
    };
    for (ParticleSystem* child : _along) {
        // Runs for each particle, all adding to the child's one _owed: ten particles feeding a
        // rate of 5 give 50 a second.
        if (child) emit(*child, child->TakeFromRate(seconds));
    }
    if (particle.age < particle.life) return;
    for (ParticleSystem* child : _atDeath) {
        // A death releases all the bursts of the child's cycle at once, whatever their times.
        if (child) emit(*child, child->BurstsBetween(0, child->settings.duration));
    }
}

void ParticleSystem::PassDown(DrawState& state) const {
    state.order = OwnOrder().value_or(state.order);
}

void ParticleSystem::Draw(DrawList& list) {
    if (drawsItself) DrawParticles(list);
}

void ParticleSystem::DrawParticles(DrawList& list) const {
    // These positions are in world space already, so the object's transform must not be applied
    // again.
    if (settings.worldSpace) list.SetLocalToWorld({});
    const Paint paint{.blend = settings.additive ? Blend::Additive : Blend::Normal};
    for (const Particle& particle : _particles) {
        // With no sprites no index is in range, and the quad is drawn without a texture.
        const Sprite* sprite =
            particle.sprite < settings.sprites.size() ? settings.sprites[particle.sprite].get() : nullptr;
        list.Quad(sprite ? &sprite->GetTexture() : nullptr, ParticleQuad(particle, settings), paint);
    }
}

}  // namespace mivo
