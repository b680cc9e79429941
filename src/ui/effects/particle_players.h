// Components that start and stop particle systems without any game code.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

class ParticleSystem;

/// For the animation event "KeyEventPlayParticles".
class ParticlePlayerManager : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;

    void Describe(Fields& fields) override;
    bool CallByName(std::string_view operation, std::string_view argument) override;
    /// 0 stops them all; any other state plays them.
    void KeyEventPlayParticles(int state);
};

/// Plays the first particle system of its branch in every frame in which its object has moved.
class TailFx : public Component {
public:
    Ref<ParticleSystem> particle;
    Vec2 currentPosition{0};

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
};

}  // namespace mivo
