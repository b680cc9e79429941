/*
 * Covers the jobs of the online hub that run outside a login: the version check and server
 * functions called by name. Each test boots a run first, and the recorded prompts show which boxes
 * the player would see. Stopping the server makes the next check fail with a box, which is how the
 * tests notice that a check was made.
 */
#include "online/connections.h"
#include "online_fixture.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HubJobs = OnlineTest;

struct ForcedUpdate : OnlineTest {
    ForcedUpdate() : OnlineTest({.storeVersion = "99.0.0", .storeUrl = "https://mivo.example/get"}) {}
};

TEST_F(ForcedUpdate, LeadsToTheStoreAndStillSetsTheClocks) {
    Boot();
    Step(5);
    EXPECT_THAT(Shown().boxes, ElementsAre(GameText("Text_UI_Version_Necessary")));
    // The clocks are set from the same check, even though its outcome is a box that ends the run.
    EXPECT_LT(Clock::UtcNow() - Now(), std::chrono::seconds(2));
    Shown().confirm();
    EXPECT_TRUE(Device::Current().IsQuitting());
    EXPECT_THAT(Device::Current().OpenedAddresses(), ElementsAre("https://mivo.example/get"));
}

TEST_F(HubJobs, TheVersionIsCheckedHourlyButNotDuringAStage) {
    struct Playing : PlayStatus {
        bool IsReady() const override { return false; }
    };
    // Four steps of a quarter second make one game second. The ten steps after them give a reply
    // time to come in.
    const auto runSeconds = [this](int seconds) {
        for (int quarter = 0; quarter < 4 * seconds; ++quarter) GetEngine().Step(0.25);
        Step(10);
    };
    Boot();
    Hub().StartRoutine(Hub().Co_PostVersionCheck());
    Step(10);
    server.Stop();
    runSeconds(3500);
    Connect<PlayStatus>(std::make_unique<Playing>());
    // 3500 seconds are still short of the hour, and 3500 + 1500 = 5000 are past it. The check that
    // fell due in between is held back while IsReady is false, and runs within two seconds once
    // the default status is back.
    runSeconds(1500);
    EXPECT_THAT(Shown().boxes, IsEmpty());
    Connect(std::make_unique<PlayStatus>());
    runSeconds(2);
    EXPECT_THAT(Shown().boxes, ElementsAre(GameText("Text_UI_VersionError")));
}

TEST_F(HubJobs, AFailedCheckAnswersOnceItsBoxIsConfirmed) {
    Boot();
    server.Stop();
    std::vector<bool> answers;
    Hub().StartRoutine(Hub().Co_PostVersionCheck([&](bool success) { answers.push_back(success); }));
    Step(5);
    // The caller hears of the failure only after the player has closed the box.
    EXPECT_THAT(answers, IsEmpty());
    Shown().confirm();
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(HubJobs, AFunctionIsCalledByName) {
    Play();
    std::vector<std::string> answers;
    for (const char* name : {"echo", "missing"}) {
        Hub().Functions.CallFunctionAsync(name, {{"a", 1}}, [&](bool success, const nlohmann::json& result) {
            answers.push_back(fmt::format("{} {}", success, result.dump()));
        });
    }
    Step(2);
    EXPECT_THAT(answers, ElementsAre(R"(true {"a":1})", "false null"));
}

}  // namespace
}  // namespace mivo
