/*
 * Turns things in two ways. One component hands its child image to a looping tween once, at
 * creation, and the other works out its own width from an angle in each frame while its switch is
 * on.
 */
#include "ui/effects/spinners.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/widgets/image.h"

namespace mivo {

MIVO_COMPONENT(Particle_Spin2);
MIVO_COMPONENT(SpinFx);

void Particle_Spin2::Describe(Fields& fields) {
    UIMonoBase::Describe(fields);
    fields.OptionalChild(_imgBackground, "effect_background");
    fields.Value("rotationVector", _rotationVector);
    fields.Value("duration", _duration);
    fields.Value("loop", _loop);
    fields.Value("easeType", _easeType);
}

void Particle_Spin2::OnCreate() {
    UIMonoBase::OnCreate();
    // The tween is started only here, so an image hidden at this moment does not turn when it is
    // shown later.
    if (!_imgBackground || !_imgBackground->IsEnabled() || !_imgBackground->Object().IsActive()) return;
    Transform& image = _imgBackground->GetTransform();
    const float turn = Tweens::ShortestTurn(image.Rotation(), _rotationVector);
    Tweens::Rotate(image, turn, _duration).Relative().Loop(_loop).With(_easeType);
}

void SpinFx::Describe(Fields& fields) {
    fields.Value("spinSpeed", spinSpeed);
}

bool SpinFx::CallByName(std::string_view operation, std::string_view) {
    if (operation != "PlaySpin") return false;
    PlaySpin();
    return true;
}

void SpinFx::OnCreate() {
    spinImagePos = &GetTransform();
    isSpin = false;
    // The cosine needs the full width, as the scale itself is overwritten in each frame.
    _faceWidth = GetTransform().Scale().x;
}

void SpinFx::OnFrame() {
    if (!isSpin || !spinImagePos) return;
    _angle = std::fmod(_angle + spinSpeed * Time::Delta(), 360.f);
    // At 60 degrees the width is half, at 90 nothing, and at 180 it is negative, which mirrors the
    // picture.
    spinImagePos->SetScale({_faceWidth * std::cos(glm::radians(_angle)), spinImagePos->Scale().y});
}

}  // namespace mivo
