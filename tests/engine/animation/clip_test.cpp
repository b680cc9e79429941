/*
 * Parses animation scripts and plays them through an Animator on scene objects and a Skeleton on
 * bones. Tests register a script by name, build a component that uses it and let time pass before
 * they look at the pose. The expected numbers follow from the resting pose, the keys and the time
 * waited.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_parser.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/image.h"
#include "support/motion_test.h"

namespace mivo {

/// Writes down the events that it is sent.
class EventEar : public Component {
public:
    bool CallByName(std::string_view operation, std::string_view argument) override {
        // Joins name and argument and ends each event with a space, so one string shows number,
        // order and arguments.
        heard += fmt::format("{}{} ", operation, argument);
        return true;
    }

    std::string heard;
};

namespace {

using ClipTest = MotionTest;

TEST(ClipParser, ReportsEveryMistakeOnItsLineAndListsTheSprites) {
    const ParsedClips parsed = ParseClips(R"(bone body - 0 0 sprite=fur  # a comment
        bone head neck 0 0
        clip Idle 1 loop next=Gone
          head sprite 0:awake 0.5:asleep
          tail rot 0:0
          head rot 1:0 0:1
          head rot Wobbly 0:0
          head color 0:#12
          event 2 Late
        clip Idle 1
        clip Empty 0)");
    std::vector<int> lines;
    lines.reserve(parsed.errors.size());
    for (const auto& error : parsed.errors) lines.push_back(error.line);
    EXPECT_THAT(lines, testing::UnorderedElementsAre(2, 3, 5, 6, 7, 8, 9, 10, 11));
    ASSERT_EQ(parsed.sprites.size(), 3);
    EXPECT_EQ(parsed.sprites[2].text, "asleep");
    EXPECT_EQ(parsed.sprites[2].line, 4);
}

TEST_F(ClipTest, AnAnimatorKeysFromTheRestingPoseAndReturnsToIt) {
    AddSprite("off");
    AddSprite("on");
    AddAnimation("lamp", R"(clip Open 1 next=Idle
          Bulb pos 0:0,0 InQuad 1:0,100
          Bulb sprite 0:off 0.4:on
          Bulb alpha 0:0 1:1
        clip Idle 1 loop
          Bulb scale 0:2
        clip Break 1 on=Hit
          Bulb active 0:off)");
    auto& animator = MakeWith<Animator>(
        R"(<Animator file="lamp"/><Object name="Bulb" pos="5 5" scale="3"><Image sprite="off"/></Object>)");
    const Image& bulb = *animator.Object().GetComponentInChildren<Image>();
    EXPECT_EQ(bulb.color.a, 0) << "the first pose shows before any frame has run";
    Wait(0.5);
    // Halfway, InQuad gives 0.25, so 25 of the 100 are added to the resting 5.
    EXPECT_NEAR(bulb.GetTransform().LocalPosition().y, 30, 0.01);
    EXPECT_EQ(bulb.sprite, FindAsset<Sprite>("on"));
    Wait(1);
    EXPECT_EQ(animator.State().name, "Idle");
    // Idle has no position keys, so the object is back at rest. Its scale key multiplies the
    // resting 3 by 2.
    EXPECT_EQ(bulb.GetTransform().LocalPosition(), Vec2(5));
    EXPECT_EQ(bulb.GetTransform().Scale(), Vec2(6));
    EXPECT_EQ(bulb.sprite, FindAsset<Sprite>("off"));

    animator.Play("Idle");
    EXPECT_NEAR(animator.State().normalizedTime, 0.5, 0.02) << "a loop runs on";
    // The trigger acts at once, without a frame in between.
    animator.SetTrigger("Hit");
    EXPECT_FALSE(bulb.Object().IsActive());
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Switching the object off and on starts again with the first clip of the script.
    EXPECT_EQ(animator.State().name, "Open");
    EXPECT_TRUE(bulb.Object().IsActive());
}

TEST_F(ClipTest, EventsComeOnceAPassAndNotWhileHeld) {
    AddAnimation("beat", "clip Beat 0.5 loop\n event 0.3 Tock 2\n event 0 Tick");
    auto& animator = MakeWith<Animator>(R"(<Animator file="beat" speed="0"/>)");
    const auto& ear = animator.Object().AddComponent<EventEar>();
    Wait(1);
    EXPECT_EQ(ear.heard, "");
    animator.speed = 2;
    Wait(0.45);
    // At double speed, 0.45 seconds cover 0.9 of clip time: 0 and 0.3, then 0.5 and 0.8 in the
    // second pass. Events come by time, not in the order written.
    EXPECT_EQ(ear.heard, "Tick Tock2 Tick Tock2 ");
}

TEST_F(ClipTest, ASkeletonBlendsIntoTheNextClipAndLayersItsTracks) {
    AddAnimation("arm", R"(mix 0.5
        bone arm - 0 0
        clip Down 1 loop
        clip Up 1 next=Down
          arm rot 0:90
        clip Big 1 loop
          arm scale 0:2)");
    auto& skeleton = MakeWith<Skeleton>(R"(<Skeleton file="arm"/>)");
    Step();
    skeleton.Play("Up", false);
    Wait(0.25);
    // Half of the 0.5 second mix has passed, so the arm is halfway from 0 to 90.
    EXPECT_NEAR(skeleton.PoseOf("arm")->rotation, 45, 0.1);
    skeleton.Play("Big", true, 1);
    Wait(0.6);
    EXPECT_EQ(skeleton.PoseOf("arm")->rotation, 90);
    EXPECT_EQ(skeleton.PoseOf("arm")->scale, Vec2(2));
    Wait(0.25);
    // Up lasts one second, and 1.1 have passed.
    EXPECT_EQ(skeleton.Playing()->clip->name, "Down");
}

TEST_F(ClipTest, BonesAreDrawnThroughTheirParentsInTheirOrder) {
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    AddSprite("red", Red);
    AddSprite("blue", Blue);
    // The body's turn of 90 degrees carries the tail's offset of 40 from the right to above, so
    // its centre is at (0, 40). Both sprites cover (0, 20), where order -1 puts the tail behind;
    // (0, 60) lies on the tail alone.
    AddAnimation("pair", R"(bone body - 0 0 rot=90 sprite=red size=60
        bone tail body 40 0 sprite=blue size=60 order=-1)");
    MakeWith<Skeleton>(R"(<Skeleton file="pair"/>)");
    EXPECT_EQ(PixelAt({0, 20}), Red);
    EXPECT_EQ(PixelAt({0, 60}), Blue);
}

}  // namespace
}  // namespace mivo
