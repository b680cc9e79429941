// The player's journey with faults: a round of each kind, as mivo-faults plays a thousand.
#include <gmock/gmock.h>

#include "faults/fault_journey.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

using faults::Fault;

class FaultJourneys : public testing::Test {
protected:
    static void SetUpTestSuite() { journey = new faults::FaultJourney(folder->Root()); }
    static void TearDownTestSuite() {
        delete journey;
        delete folder;
    }

    static inline TempFolder* folder = new TempFolder;
    static inline faults::FaultJourney* journey = nullptr;
};

TEST_F(FaultJourneys, AJourneyWithoutAFaultGivesEachStepItsDue) {
    const std::vector<faults::Holdings>& steps = journey->Reference();
    ASSERT_EQ(steps.size(), 8U);
    EXPECT_EQ(steps[2].stage, steps[1].stage + 1) << "play";
    EXPECT_GT(steps[3].coins, steps[2].coins) << "claim";
    EXPECT_EQ(steps[4].coins, steps[3].coins + 500) << "buy coins";
    EXPECT_EQ(steps[5].coins, steps[4].coins - 150) << "buy hints";
    EXPECT_EQ(steps[7], steps[6]) << "restart";
    EXPECT_GT(journey->Requests(), 20);
}

TEST_F(FaultJourneys, EveryKindOfFaultLeavesThePlayerWithWhatTheyWereShown) {
    for (int variant = 0; variant < 11; ++variant) {
        const faults::Outcome outcome = journey->Run(variant);
        SCOPED_TRACE(fmt::format("{} at request {} ({})", EnumName(outcome.plan.fault), outcome.plan.at, outcome.hit));
        EXPECT_TRUE(outcome.reachedHome);
        EXPECT_THAT(outcome.problems, testing::IsEmpty());
        EXPECT_FALSE(outcome.hit.empty()) << "the fault struck no request";
    }
}

TEST_F(FaultJourneys, AKillAfterAnEventsStepIsPaidDoesNotPayItAgain) {
    // The second stage's spare seconds pay a step of the event, and the game dies with the payment stored but not the
    // step that follows it: the next start charges the same step again.
    for (const Fault fault : {Fault::KillGame, Fault::KillGameAnswered}) {
        const faults::Outcome outcome = journey->Run({fault, 38});
        SCOPED_TRACE(fmt::format("{} at request 38 ({})", EnumName(fault), outcome.hit));
        EXPECT_THAT(outcome.problems, testing::IsEmpty());
        EXPECT_EQ(outcome.after, journey->Reference().back());
    }
}

}  // namespace
}  // namespace mivo
