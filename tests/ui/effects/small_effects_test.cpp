/*
 * Checks the small motion helpers: button waves, shakes, debug curves, marker-following tails and
 * spinners. Each test builds its object from markup, starts the motion by touch, call or
 * activation, and samples position, scale or pixels frame by frame. Those that move an object for
 * a while are also checked for leaving it exactly where it began.
 */
#include "engine/animation/particle_system.h"
#include "support/motion_test.h"
#include "ui/effects/click_action_wave.h"
#include "ui/effects/drawing.h"
#include "ui/effects/effect_object.h"
#include "ui/effects/particle_players.h"
#include "ui/effects/shake_object.h"
#include "ui/effects/spinners.h"

namespace mivo {
namespace {

using SmallEffectsTest = MotionTest;

TEST_F(SmallEffectsTest, AWaveShrinksUnderTheFingerWobblesOnTheClickAndComesToRest) {
    SceneObject& screen = Make(R"(<Object><Canvas/><Raycaster/><Object name="Ok" size="200 200" scale="2">
        <UIButton/><ClickAction_Wave isEnableClickScale="true"/></Object></Object>)");
    auto& wave = *screen.GetComponentInChildren<ClickAction_Wave>();
    const auto scale = [&] { return wave.GetTransform().Scale().x; };
    Step();
    Finger(TouchPhase::Began, {0, 0});
    EXPECT_FLOAT_EQ(scale(), 1.9f);
    Finger(TouchPhase::Ended, {0, 0});
    Wait(0.1);
    EXPECT_NE(scale(), 2);
    wave.PlayAction(true);
    Wait(0.15);
    EXPECT_EQ(scale(), 2);

    wave.PlayAction(false);
    EXPECT_NEAR(scale(), 2.1, 0.02);
    // Hiding the object in mid-wobble must restore its scale, or it would be shown next time at
    // about 2.1.
    screen.SetActive(false);
    EXPECT_EQ(scale(), 2);
}

TEST_F(SmallEffectsTest, AShakeStaysWithinItsPowerAndReturns) {
    auto& shake = *Make(R"(<Object pos="50 0"><ShakeObject/></Object>)").GetComponent<ShakeObject>();
    const auto stray = [&] { return glm::distance(shake.GetTransform().LocalPosition(), Vec2(50, 0)); };
    Step();
    shake.StartShake(2, 0.3f);
    // A stray of 0 fails here, so the 15 frames have to fit inside the 0.3 seconds of the shake;
    // the wait that follows takes it past the end.
    for (int frame = 0; frame < 15; ++frame, Step()) ASSERT_TRUE(stray() > 0 && stray() <= 2) << stray();
    Wait(0.1);
    EXPECT_EQ(stray(), 0);
    EXPECT_FALSE(shake.p_isShaking());
}

TEST_F(SmallEffectsTest, AShakeOnShowingKeepsToWhereTheObjectStands) {
    SceneObject& object = Make(R"(<Object pos="50 0"><ShakeObject isOnEnableShake="true" shakePower="2"
        duration="0.3"/></Object>)");
    const auto stray = [&] { return glm::distance(object.GetTransform().LocalPosition(), Vec2(50, 0)); };
    // A stray of 0 is allowed, since the first check comes before any frame has run. A shake
    // around the origin instead of (50, 0) would stray by about 50.
    for (int frame = 0; frame < 15; ++frame, Step()) ASSERT_LE(stray(), 2);
    Wait(0.1);
    EXPECT_EQ(stray(), 0);
}

TEST_F(SmallEffectsTest, ADrawnCurveShowsForOneFrameInDevelopmentBuilds) {
    constexpr Pixel Red{255, 0, 0, 255};
    // The second and fourth points are the controls, and the curve runs from (100, 100) to (300,
    // 100). Halfway, y is (100 + 3 * 300 + 3 * 300 + 100) / 8 = 250, and x is 200, which is the
    // spot sampled below.
    Drawing::BezierLine({100, 100}, {100, 300}, {300, 100}, {300, 300}, {1, 0, 0, 1}, 8, false, 8);
    EXPECT_EQ(Screenshot().At(200, 249) == Red, Drawing::IsAvailable);
    Step();
    EXPECT_NE(Screenshot().At(200, 249), Red);
}

TEST_F(SmallEffectsTest, ATailFollowsItsMarkerAndPlaysOnlyWhenItHasMoved) {
    SceneObject& figure = Make(R"(<Object><Object name="Head" pos="0 90"><EffectMarker markingPosition="1"/></Object>
        <Object name="Hand" pos="40 0"><EffectMarker markingPosition="20"/></Object></Object>)");
    auto& effect = MakeWith<EffectObject>(R"(<ParticleSystem loop="true" rate="30" life="0.1"/><TailFx/>
        <EffectObject isNonLifeCycleEffect="true"/><ParticlePlayerManager particles="."/>)");
    const auto& particles = *effect.GetComponent<ParticleSystem>();
    // Asking the particles to play is not enough: the tail has not moved yet, so they are still
    // stopped half a second later.
    effect.GetComponent<ParticlePlayerManager>()->CallByName("KeyEventPlayParticles", "0");
    Wait(0.5);
    EXPECT_FALSE(particles.IsPlaying());
    effect.SetMarkerPosition(&figure, Effect_MarkingPosition::Weapon);
    Step(2);
    // Weapon picks the marker numbered 20, on Hand, and not the one on Head.
    EXPECT_EQ(effect.GetTransform().Position(), Vec2(40, 0));
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(SmallEffectsTest, SpinnersTurnTheirPictures) {
    SceneObject& object = Make(R"(<Object><Particle_Spin2/><SpinFx spinSpeed="360"/>
        <Object name="effect_background"><Image/></Object></Object>)");
    object.GetComponent<SpinFx>()->PlaySpin();
    Wait(0.5);
    // At 360 degrees a second, half a second is half a turn. It shows as a mirrored width, the
    // cosine of 180 degrees, not as a rotation.
    EXPECT_NEAR(object.GetTransform().Scale().x, -1, 0.01);
    EXPECT_NEAR(object.Find("effect_background")->GetTransform().Rotation(), 89.5, 4);
}

}  // namespace
}  // namespace mivo
