#include "support/motion_test.h"
#include "ui/effects/click_action_wave.h"
#include "ui/effects/drawing.h"
#include "ui/effects/shake_object.h"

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
    screen.SetActive(false);
    EXPECT_EQ(scale(), 2);
}

TEST_F(SmallEffectsTest, AShakeStaysWithinItsPowerAndReturns) {
    auto& shake = *Make(R"(<Object pos="50 0"><ShakeObject/></Object>)").GetComponent<ShakeObject>();
    const auto stray = [&] { return glm::distance(shake.GetTransform().LocalPosition(), Vec2(50, 0)); };
    Step();
    shake.StartShake(2, 0.3f);
    for (int frame = 0; frame < 15; ++frame, Step()) ASSERT_TRUE(stray() > 0 && stray() <= 2) << stray();
    Wait(0.1);
    EXPECT_EQ(stray(), 0);
    EXPECT_FALSE(shake.p_isShaking());
}

TEST_F(SmallEffectsTest, ADrawnCurveShowsForOneFrameInDevelopmentBuilds) {
    constexpr Pixel Red{255, 0, 0, 255};
    Drawing::BezierLine({100, 100}, {100, 300}, {300, 100}, {300, 300}, {1, 0, 0, 1}, 8, false, 8);
    EXPECT_EQ(Screenshot().At(200, 249) == Red, Drawing::IsAvailable);
    Step();
    EXPECT_NE(Screenshot().At(200, 249), Red);
}

}  // namespace
}  // namespace mivo
