/*
 * Checks the clock, the calendar and the random numbers against fixed values. The clock is a
 * virtual one that moves only by Advance and SetUtc, and the seeds are fixed, so each run sees the
 * same times and draws.
 */
#include <gmock/gmock.h>

#include "base/calendar.h"
#include "base/random.h"

namespace mivo {
namespace {

UtcTime At(std::string_view text) {
    return ParseIso8601(text).value();
}

TEST(Clock, VirtualTimeMovesOnlyWhenToldAndSettingTheDateIsNotTimePassing) {
    const ScopedVirtualClock clock(At("2027-01-31T12:00:00Z"));
    // 3600 steps of a sixtieth of a second make one minute.
    for (int frame = 0; frame < 60 * 60; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(FormatIso8601(Clock::UtcNow()), "2027-01-31T12:01:00Z");
    Clock::SetUtc(At("2020-01-01T00:00:00Z"));
    EXPECT_EQ(Clock::UtcNow(), At("2020-01-01T00:00:00Z"));
    // Setting the date back by years leaves the 60 seconds that passed; the tolerance allows for
    // rounding in the summed steps.
    EXPECT_NEAR(Clock::Monotonic(), 60, 1e-4);
}

TEST(Calendar, NewYorkChangesItsClocksInEveryYear) {
    // In March 01:59:59 is followed by 03:00:00. In November 01:30 comes twice, at 05:30 and 06:30
    // UTC, and the way back has to choose the first.
    for (const auto& [utc, wall] : {std::pair{"2027-03-14T06:59:59Z", "2027-03-14 01:59:59"},
                                    {"2027-03-14T07:00:00Z", "2027-03-14 03:00:00"},
                                    {"2027-11-07T05:30:00Z", "2027-11-07 01:30:00"},
                                    {"2027-11-07T07:00:00Z", "2027-11-07 02:00:00"},
                                    {"2050-07-01T03:00:00Z", "2050-06-30 23:00:00"}}) {
        EXPECT_EQ(FormatTime(NewYorkTime(At(utc)), "%F %T"), wall);
        EXPECT_EQ(FromNewYorkTime(ParseTime(wall, "%F %T").value()), At(utc)) << wall;
    }
}

TEST(Calendar, ReadsAndWritesProtocolDates) {
    // The offset takes 21:00 back to 12:00, and the fraction is cut to milliseconds, not rounded:
    // .250999999 gives .250.
    EXPECT_EQ(FormatIso8601(At("2027-01-31T21:00:00.250999999+09:00")), "2027-01-31T12:00:00.250Z");
    EXPECT_EQ(FormatHttpDate(At("2027-01-31T12:00:00Z")), "Sun, 31 Jan 2027 12:00:00 GMT");
    EXPECT_EQ(ParseHttpDate("Sun, 31 Jan 2027 12:00:00 GMT"), At("2027-01-31T12:00:00Z"));
    for (const char* bad :
         {"", "2027-01-31", "2027-02-30T12:00:00Z", "2027-01-31T25:00:00Z", "2027-01-31T12:00:00ZZ"}) {
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
    }
    EXPECT_TRUE(MakeWallTime({2028, 2, 29}));
    EXPECT_FALSE(MakeWallTime({2027, 2, 29}));
    EXPECT_FALSE(MakeWallTime({2027, 2, 1, 24}));
}

TEST(Random, CoversItsRangeAndEveryOrderEvenly) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF) << "a seed must mean the same run in every build";
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);

    std::map<int, int> numbers;
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // The upper bound is left out, so the numbers run from -3 to 2: six of them, as many as
        // the orders of three letters.
        ++numbers[random.Range(-3, 3)];
        std::string order = "abc";
        random.Shuffle(order);
        ++orders[order];
    }
    using namespace testing;
    // 6000 tries over six outcomes average 1000 each, and a tenth either way is allowed.
    const auto evenly = AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(900), Lt(1100)))));
    EXPECT_THAT(numbers, evenly);
    EXPECT_THAT(orders, evenly);
    EXPECT_EQ(numbers.begin()->first, -3);
}

TEST(Random, ShufflesFromTheFrontWithADrawForEachPlace) {
    // Seed 7 draws these for the places 0 to 5, each from its own place to the end.
    Random drawn(7);
    std::vector<int> draws(6);
    for (int place = 0; place < 6; ++place) draws[place] = drawn.Range(place, 6);
    ASSERT_THAT(draws, testing::ElementsAre(3, 5, 4, 3, 4, 5));

    Random random(7);
    std::string items = "abcdef";
    random.Shuffle(items);
    // The swaps give dbcaef, dfcaeb and dfeacb; places 3 to 5 then draw themselves and change
    // nothing.
    EXPECT_EQ(items, "dfeacb") << "a and d swap, then b and f, then c and e";
    EXPECT_EQ(random.Next(), drawn.Next()) << "six places, six draws";

    for (std::string few : {"", "a"}) {
        const std::string before = few;
        random.Shuffle(few);
        EXPECT_EQ(few, before);
    }
}

}  // namespace
}  // namespace mivo
