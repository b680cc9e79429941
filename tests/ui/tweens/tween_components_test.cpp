/*
 * Plays tween components on objects built from markup and checks where they stand after given
 * waits, and how often they report a start or an end. Watched makes the tween and hooks its
 * callbacks to two counters of the fixture, which a test then compares with the runs it caused.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "support/motion_test.h"
#include "ui/tweens/action_open_animation.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/transform_tweens.h"

namespace mivo {
namespace {

class TweenComponentTest : public MotionTest {
protected:
    template <class T>
    T& Watched(const std::string& components) {
        T& tween = MakeWith<T>(components);
        tween.AddStartEventCallback(
            nullptr, [this] { ++_starts; }, false);
        tween.AddEndEventCallback(
            nullptr, [this] { ++_ends; }, false);
        return tween;
    }

    int _starts = 0;
    int _ends = 0;
};

TEST_F(TweenComponentTest, AGroupPingPongGoesHoldsReturnsAndEndsOnce) {
    auto& fade = Watched<TweenCanvasGroupFade>(
        R"(<CanvasGroup/><TweenCanvasGroupFade fadeType="PingPong" inOutDelayTime="0.5"/>)");
    // Samples lie 0.25 s apart: alpha falls from 1 to 0 by 0.5 s, holds until 1.0 s and is back at
    // 1 by 1.5 s. The end count is read before each wait, so the end must fall in the last quarter
    // second.
    for (const float expected : {0.5f, 0.f, 0.f, 0.f, 0.5f, 1.f}) {
        EXPECT_EQ(_ends, 0);
        Wait(0.25);
        EXPECT_NEAR(fade.GetComponent<CanvasGroup>()->alpha, expected, 0.01);
    }
    EXPECT_EQ(std::pair(_starts, _ends), std::pair(1, 1));
}

TEST_F(TweenComponentTest, ASpritePingPongRepeatsAsOftenAsItsLoopCountSays) {
    // The loop count tells how many repeats follow the first pass, so 0 gives one start and 2
    // gives three.
    for (const auto& [loopCount, passes] : {std::pair(0, 1), std::pair(2, 3)}) {
        // The counter belongs to the fixture and would carry the first round's start into the
        // second.
        _starts = 0;
        auto& fade = Watched<TweenSpriteRendererFade>(
            R"(<SpriteRenderer/><TweenSpriteRendererFade fadeType="PingPong" duration="0.1"/>)");
        fade.loopCount = loopCount;
        Wait(1);
        EXPECT_EQ(_starts, 0);
        fade.PlayAnimation();
        Wait(3);
        EXPECT_EQ(_starts, passes);
        EXPECT_EQ(fade.CurValue(), 1);
    }
}

TEST_F(TweenComponentTest, ASpriteFadeTakesUpARendererShownSinceItsDataWasSet) {
    SceneObject& object = Make(R"(<Object><TweenSpriteRendererFade isAutoAnimation="false" targetValue="0"
        duration="0.1"/><Object name="Cover" active="false"><SpriteRenderer/></Object></Object>)");
    auto& fade = *object.GetComponent<TweenSpriteRendererFade>();
    SceneObject& cover = *object.Find("Cover");
    cover.SetActive(true);
    // The renderer was inactive when the object was made, so the data is set again once it is
    // shown.
    fade.SetData();
    fade.PlayAnimation();
    Wait(0.5);
    EXPECT_EQ(cover.GetComponent<SpriteRenderer>()->color.a, 0);
}

TEST_F(TweenComponentTest, HidingRewindsEvenDuringTheDelayAndShowingPlaysAgain) {
    auto& tween = Watched<TweenPosition>(R"(<TweenPosition targetValue="100 0" delay="0.5"/>)");
    // The first hiding falls inside the 0.5 s delay, the second after it but before the end. Three
    // showings therefore raise a single end, that of the last one.
    for (const double shownFor : {0.25, 1.0}) {
        Wait(shownFor);
        tween.Object().SetActive(false);
        Wait(2);
        EXPECT_EQ(tween.GetTransform().LocalPosition(), Vec2(0));
        tween.Object().SetActive(true);
    }
    Wait(2);
    EXPECT_EQ(tween.GetTransform().LocalPosition(), Vec2(100, 0));
    EXPECT_EQ(_ends, 1);
}

TEST_F(TweenComponentTest, PlacingAtOnceAndStoppingRaiseNoEnd) {
    auto& tween = Watched<TweenUIPosition>(R"(<TweenUIPosition isAutoAnimation="false"/>)");
    tween.PlayAnimation({0, 0}, {10, 0}, true);
    Wait(2);
    EXPECT_EQ(tween.GetTransform().AnchoredPosition(), Vec2(10, 0));
    // Half a second takes this run halfway, to y = 5, and it must still be there two seconds after
    // the stop.
    tween.PlayAnimation({0, 0}, {0, 10}, false);
    Wait(0.5);
    tween.StopAnimation();
    Wait(2);
    EXPECT_NEAR(tween.GetTransform().AnchoredPosition().y, 5, 0.01);
    EXPECT_EQ(std::pair(_starts, _ends), std::pair(1, 0));
}

TEST_F(TweenComponentTest, APopOpenFinishesInAThirdOfASecondThoughTheGameIsPaused) {
    Time::SetScale(0);
    auto& open = *Make(R"(<Object scale="2"><ActionOpenAnimation/></Object>)").GetComponent<ActionOpenAnimation>();
    Wait(0.25);
    EXPECT_FALSE(open.isAnimationDone());
    // Together the waits make 0.37 s, just over a third of a second, and they count although the
    // time scale is 0.
    Wait(0.12);
    EXPECT_EQ(open.GetTransform().Scale(), Vec2(2));
}

TEST_F(TweenComponentTest, ATurnIgnoresTheDelayThatAScaleWaitsFor) {
    Transform& moved = Make(R"(<Object scale="2"><TweenRotation targetValue="270" delay="1"/>
                                 <TweenScale targetValue="3 1" delay="1"/></Object>)")
                           .GetTransform();
    Wait(0.5);
    // The turn takes the short way: 270 degrees is the same as -90, and half of that is -45.
    EXPECT_NEAR(moved.Rotation(), -45, 2);
    EXPECT_EQ(moved.Scale(), Vec2(2));
    Wait(2);
    EXPECT_EQ(moved.Scale(), Vec2(3, 1));
    // Hiding puts both tweens back to the values that the object was made with.
    moved.Object().SetActive(false);
    EXPECT_EQ(moved.Rotation(), 0);
    EXPECT_EQ(moved.Scale(), Vec2(2));
}

}  // namespace
}  // namespace mivo
