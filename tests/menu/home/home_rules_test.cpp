/*
 * Checks two calculations of the home screen: the fill and target stage of the box gauge, and
 * whether one wall time falls on a later date than another.
 */
#include "menu/home/home_rules.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

TEST(HomeRules, TheGaugeFillsOverTenStagesAndNamesItsBox) {
    // The values fit a gauge that rises by 0.08 a stage from 0.1: nine steps give 0.82, ten give
    // 0.9. At 19 the flag chooses between the full gauge of box 20 and the empty one of box 30.
    EXPECT_FLOAT_EQ(BoxGaugeFill(18, false), 0.82f);
    EXPECT_FLOAT_EQ(BoxGaugeFill(19, true), 0.9f);
    EXPECT_FLOAT_EQ(BoxGaugeFill(19, false), 0.1f);
    EXPECT_EQ(BoxStage(18, false), 20);
    EXPECT_EQ(BoxStage(19, true), 20);
    EXPECT_EQ(BoxStage(19, false), 30);
}

TEST(HomeRules, ANewDayIsALaterDate) {
    const auto isNew = [](DateFields received, DateFields now) {
        return IsNewDay(*MakeWallTime(received), *MakeWallTime(now));
    };
    EXPECT_TRUE(isNew({2026, 12, 31, 23, 59}, {2027, 1, 1}));
    EXPECT_FALSE(isNew({2027, 1, 31}, {2027, 1, 31, 23, 59}));
    EXPECT_FALSE(isNew({2027, 2, 1}, {2027, 1, 31})) << "A higher day in an earlier month";
    EXPECT_FALSE(isNew({2027, 1, 1}, {2026, 12, 1})) << "A higher month in an earlier year";
}

}  // namespace
}  // namespace mivo
