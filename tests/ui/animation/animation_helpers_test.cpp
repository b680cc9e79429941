/*
 * Checks what happens when a clip starts, nears its end or runs out, using a fixture skeleton with
 * a looping one-second Idle and a two-second Jump. A test builds its object from markup, lets time
 * pass with Wait, then compares the callbacks heard, the pose or whether the object is still
 * there.
 */
#include "engine/animation/skeleton.h"
#include "support/motion_test.h"
#include "ui/animation/skeletal_animation_controller.h"

namespace mivo {
namespace {

class AnimationHelpersTest : public MotionTest {
protected:
    AnimationHelpersTest() { AddAnimation("fox", "bone body - 0 0\nclip Idle 1 loop\nclip Jump 2\n body y 0:50"); }
};

TEST_F(AnimationHelpersTest, TheControllerHearsEachEntryAndEachComingEnd) {
    auto& controller = MakeWith<SkeletalAnimationController>(
        R"(<Animator/><SkeletalAnimationController/><Object name="Body"><Skeleton file="fox"/></Object>)");
    std::string heard;
    controller.OnStateEnter_Callback.Add(nullptr, [&](const AnimatorState& state) { heard += "+" + state.name; });
    controller.OnStateTransition_Callback.Add(nullptr, [&](const AnimatorState& state) {
        heard += "-" + state.name;
        if (state.name == "Jump") controller._PlayAnimation("Idle");
    });
    Wait(2.5);
    // Idle loops each second, so 2.5 seconds bring its end twice but its entry only once.
    EXPECT_EQ(heard, "+Idle-Idle-Idle");
    heard.clear();
    controller._PlayAnimation("Jump");
    Wait(2.5);
    EXPECT_EQ(heard, "+Jump-Jump+Idle");
}

TEST_F(AnimationHelpersTest, WithoutAControllerClipsDoNotBlend) {
    auto& animator = MakeWith<Animator>(R"(<Skeleton file="fox"/><Animator/>)");
    Wait(0.5);
    animator.Play("Jump");
    // Read with no frame in between: a blend from Idle would still stand below 50.
    EXPECT_EQ(animator.GetComponent<Skeleton>()->PoseOf("body")->position.y, 50);
}

TEST_F(AnimationHelpersTest, ShortLivedObjectsGoOnTime) {
    AddAnimation("flash", "clip Flash 2\n event 2 OnTrigger_End");
    for (const char* components : {R"(<GameObjectAutoDestroy deleteTime="2"/>)",
                                   R"(<SkeletalAnimationAutoDestroy/><Skeleton file="fox" clip="Jump"/>)",
                                   R"(<SpriteAnimationAutoDestroy/><Animator file="flash"/>)"}) {
        const Ref component = &MakeWith<Component>(components);
        // Each object is due at 2 seconds, by deleteTime, clip length or event, so 1.9 and 2.1
        // straddle its end.
        Wait(1.9);
        EXPECT_TRUE(component) << components;
        Wait(0.2);
        EXPECT_FALSE(component) << components;
    }
}

}  // namespace
}  // namespace mivo
