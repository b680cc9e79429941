/*
 * Starts and stops particle systems from two triggers. One component answers a named call by
 * stopping or playing its whole list, and the other compares its object's position with the last
 * frame's and plays on a difference.
 */
#include "ui/effects/particle_players.h"

#include "engine/animation/particle_system.h"

namespace mivo {

MIVO_COMPONENT(ParticlePlayerManager);
MIVO_COMPONENT(TailFx);

void ParticlePlayerManager::Describe(Fields& fields) {
    fields.Link("particles", particles);
}

bool ParticlePlayerManager::CallByName(std::string_view operation, std::string_view argument) {
    if (operation != "KeyEventPlayParticles") return false;
    // An argument that is not a number counts as 0, which stops the systems.
    KeyEventPlayParticles(ParseNumber<int>(argument).value_or(0));
    return true;
}

void ParticlePlayerManager::KeyEventPlayParticles(int state) {
    for (ParticleSystem* system : particles) {
        if (system) std::invoke(state == 0 ? &ParticleSystem::Stop : &ParticleSystem::Play, system);
    }
}

void TailFx::OnCreate() {
    particle = Object().GetComponentInChildren<ParticleSystem>();
    currentPosition = GetTransform().Position();
}

void TailFx::OnFrame() {
    const Vec2 position = GetTransform().Position();
    // The new position is stored even without a particle system.
    if (std::exchange(currentPosition, position) != position && particle) particle->Play();
}

}  // namespace mivo
