/*
 * Runs particle systems for set times and counts what lives, then checks the sheet frame and the
 * corners of a single particle directly.
 */
#include "base/random.h"
#include "engine/animation/particle_system.h"
#include "support/motion_test.h"

namespace mivo {
namespace {

using ParticlesTest = MotionTest;

TEST_F(ParticlesTest, BurstsAndRateRepeatWithTheLoopUntilItIsEnded) {
    // A copy of the game's generator from before. If particles drew from the shared one, the last
    // line would find the two apart.
    Random untouched = GameRandom();
    auto& system = MakeWith<ParticleSystem>(R"(<ParticleSystem burst="0:5 0.5:2" rate="10" life="3" loop="true"/>)");
    Wait(1.25);
    // Bursts of 5, 2 and again 5 in the second pass, and 12 from 1.25 seconds at rate 10. None is
    // old enough to die.
    EXPECT_EQ(system.Particles().size(), 5 + 2 + 5 + 12);
    system.settings.loop = false;
    // The running pass still finishes, so its late particles outlive this wait.
    Wait(3);
    EXPECT_TRUE(system.IsAlive());
    Wait(1);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(ParticlesTest, AChildBurstsOnlyWhereItsParentsParticleDies) {
    auto& rocket = MakeWith<ParticleSystem>(R"(
        <ParticleSystem duration="0.1" burst="1" angle="90" speed="200" life="0.5" atDeath="Bang"/>
        <Object name="Bang" pos="30 0"><ParticleSystem burst="4" speed="0" worldSpace="true"/></Object>)");
    auto& bang = *rocket.Object().Child("Bang")->GetComponent<ParticleSystem>();
    Wait(0.4);
    EXPECT_TRUE(bang.Particles().empty());
    Wait(0.2);
    ASSERT_EQ(bang.Particles().size(), 4);
    // The particle rises 200 * 0.5 = 100 before it dies. The child bursts there, not at its own
    // place.
    EXPECT_LT(glm::distance(bang.Particles()[0].position, Vec2(0, 100)), 4);
    EXPECT_TRUE(rocket.IsAlive() && !rocket.IsPlaying());
}

TEST(ParticleLook, SheetsStartAtTheTopAndRotationIsClockwise) {
    ParticleSettings settings;
    settings.tiles = {4, 2};
    // Frame 1 of 8 is the second tile of the upper row, and frame 5 lies right below it.
    EXPECT_EQ(SheetFrame(settings, 1.5f / 8), (Rect{{0.25f, 0.5f}, {0.5f, 1}}));
    EXPECT_EQ(SheetFrame(settings, 5.5f / 8), (Rect{{0.25f, 0}, {0.5f, 0.5f}}));
    settings.rowsFromBottom = true;
    settings.sheetRow = 1;
    // Row 1 from the bottom is the upper one, and 0.3 of its four tiles falls in the second.
    EXPECT_EQ(SheetFrame(settings, 0.3f), (Rect{{0.25f, 0.5f}, {0.5f, 1}}));

    const auto quad = ParticleQuad({.size = 2, .rotation = 90}, settings);
    EXPECT_LT(glm::distance(quad[1].position, Vec2(1, 1)), 1e-4) << "the upper left corner goes to the upper right";
}

}  // namespace
}  // namespace mivo
