// Components that keep something turning.
#pragma once

#include "engine/animation/ease.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;

/// Turns the child "effect_background" to `rotationVector` degrees again and again, which suits a picture that looks
/// the same half way round.
class Particle_Spin2 : public UIMonoBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Image> _imgBackground;
    float _rotationVector = 179;
    float _duration = 1;
    int _loop = -1;
    Ease _easeType = Ease::Linear;
};

/// Spins its object about its upright axis, as a coin does: seen from the front, its width swings.
class SpinFx : public Component {
public:
    Ref<Transform> spinImagePos;
    /// Degrees a second.
    float spinSpeed = 100;
    bool isSpin = false;

    void Describe(Fields& fields) override;
    bool CallByName(std::string_view operation, std::string_view argument) override;
    void PlaySpin() { isSpin = !isSpin; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    float _faceWidth = 1;
    float _angle = 0;
};

}  // namespace mivo
