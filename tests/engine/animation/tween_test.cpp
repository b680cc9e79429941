/*
 * Checks easing curves and damping as plain functions, then tweens that move a scene object over
 * stepped time. A tween runs on by itself once it is made, so a test may drop the handle and just
 * wait.
 */
#include "engine/animation/smooth_damp.h"
#include "engine/animation/tweens.h"
#include "support/motion_test.h"

namespace mivo {
namespace {

TEST(Eases, MatchKnownValuesAndMeetTheirEnds) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InOutSine, 0.75f, 0.85355f}, {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << EnumName(ease);
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
        // The end must be exact, so that a finished tween rests on its goal and not close to it.
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST(SmoothDamp, ArrivesWithoutPassingTheGoal) {
    float value = 0, velocity = 5000;
    for (int step = 0; step < 60; ++step) {
        value = SmoothDamp(value, 100.f, velocity, 0.1f, 1 / 60.f);
        // Looks at every step, since a brief overshoot would be gone by the last one.
        ASSERT_LE(value, 100);
    }
    EXPECT_NEAR(value, 100, 0.01);
}

class TweenTest : public MotionTest {
protected:
    // Linear and one second long, so the distance covered equals the share of time passed.
    Tween Slide(float goal) { return Tweens::MoveLocal(*_moved, {goal, 0}, 1).With(Ease::Linear); }
    float X() const { return _moved->LocalPosition().x; }

    Ref<Transform> _moved = &SceneObject::Create("Moved").GetTransform();
    std::string _heard;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackOnce) {
    Slide(10).Relative().After(0.5f).OnStart([&] { _heard += 's'; }).OnComplete([&] { _heard += 'c'; });
    Wait(0.25);
    // Moves the object during the delay. The tween must start from 100, which gives 105 halfway
    // and 110 at the end.
    _moved->SetLocalPosition({100, 0});
    EXPECT_EQ(_heard, "");
    Wait(0.75);
    EXPECT_NEAR(X(), 105, 1e-3);
    Wait(0.5);
    EXPECT_EQ(_heard, "sc");
    Wait(1);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(_heard, "sc");
}

TEST_F(TweenTest, LoopsInThreeWays) {
    // A quarter into the second pass, Restart is at 25 again, Yoyo is on its way back at 75, and
    // Incremental adds the 25 to the first 100.
    const std::tuple<LoopKind, float, float> cases[] = {
        {LoopKind::Restart, 25, 100}, {LoopKind::Yoyo, 75, 0}, {LoopKind::Incremental, 125, 200}};
    for (const auto& [kind, inSecondPass, atEnd] : cases) {
        _moved->SetLocalPosition({0, 0});
        const Tween tween = Slide(100).Loop(2, kind);
        Wait(1.25);
        EXPECT_NEAR(X(), inSecondPass, 0.01) << EnumName(kind);
        Wait(0.75);
        EXPECT_EQ(X(), atEnd) << EnumName(kind);
        EXPECT_FALSE(tween.IsRunning());
    }
}

TEST_F(TweenTest, EndsSilentlyWhenKilledRewoundOrOrphaned) {
    const auto halfWay = [&] {
        Tween tween = Slide(100).Relative().OnComplete([&] { _heard += 'c'; });
        Wait(0.5);
        return tween;
    };
    // Kill leaves the object at 50. The next tween starts there, and Rewind takes it back to its
    // start, so 50 remains.
    halfWay().Kill();
    halfWay().Rewind();
    Wait(1);
    EXPECT_NEAR(X(), 50, 0.01);
    halfWay();
    // The tween loses its target halfway and must end without touching it or calling back.
    _moved->Object().Destroy();
    Wait(1);
    EXPECT_EQ(_heard, "");
}

TEST_F(TweenTest, OnlyRealTimeAndManualTweensMoveWhileTheGameIsPaused) {
    float game = 0, real = 0, manual = 0;
    const auto count = [&](float& value) {
        return Tweens::Value(*_moved, 0.f, 1.f, 0.1f, [&value](float now) { value = now; });
    };
    Time::SetScale(0);
    count(game);
    // The true lets a tween run on real time, which a scale of 0 does not stop.
    count(real).UpdateOn(TweenUpdate::Late, true);
    // Waiting does not move this one even so; it needs AdvanceManualTweens.
    count(manual).UpdateOn(TweenUpdate::Manual, true);
    Wait(0.2);
    EXPECT_EQ(std::tuple(game, real, manual), std::tuple(0, 1, 0));
    AdvanceManualTweens(1);
    EXPECT_EQ(manual, 1);
}

TEST_F(TweenTest, APunchSwingsOutAndSettlesWhereItBegan) {
    Tweens::PunchScale(*_moved, Vec2(0.3f), 0.3f, 1, 0);
    // A single swing peaks at half its time, at 1 + 0.3.
    Wait(0.15);
    EXPECT_NEAR(_moved->Scale().x, 1.3, 0.01);
    Wait(0.15);
    EXPECT_EQ(_moved->Scale(), Vec2(1));
}

}  // namespace
}  // namespace mivo
