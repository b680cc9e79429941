// Two devices and a shared server, or two on one database. The second device is a pilot in a process of its own.
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "load/scratch.h"
#include "support/journey_test.h"
#include "support/shell.h"
#include "support/test_server.h"

namespace mivo {
namespace {

constexpr const char* BuyAPack = R"(
    home
    tap Tab_Shop
    wait 1
    tap UI_MainPopup_ShopItem_1/Button_Buy
    wait 1
    tap Button_Yes
    wait 1
    tap Sandbox_Purchase/Button_Buy
    wait 1)";

// The script ends with `player`, and `Do` gives the answer to the last line of a script, so what
// comes back is the player's holdings. `TakeOver` gives the same script to both devices, which
// makes their last answers comparable.
constexpr const char* SignInAsAda = R"(
    home
    tap Tab_Option
    wait 1
    tap Button_Google
    wait 1
    tap UI_MainPopup_LinkPlatform/Button_Yes
    wait 40
    tap Input_Name
    type ada
    tap Input_Password
    type secret
    tap Button_SignIn
    until Button_OK
    wait 1
    back
    gone UI_MainPanel 1
    home
    player)";

struct AccountJourney : JourneyTest {
    /// A second device takes the account over with its progress, and the first is told.
    void TakeOver(const TestServer& ofFirst, const TestServer& ofSecond);
};

// The first device buys a pack before it signs in, so there are coins to carry over. Without them
// the comparison below could pass with two empty accounts.
void AccountJourney::TakeOver(const TestServer& ofFirst, const TestServer& ofSecond) {
    options.server = ofFirst.Url();
    Start();
    Do(BuyAPack);
    const pilot::Answer first = Do(SignInAsAda);
    ASSERT_GT(first["coins"], 0);

    const TempFolder home;
    const std::string answers = Piped(fmt::format("'{}/../bin/mivo-pilot' --home '{}' --server {}",
                                                  ProgramFolder().string(), home.Root().string(), ofSecond.Url()),
                                      SignInAsAda);
    EXPECT_THAT(answers, testing::Not(testing::HasSubstr("error")));
    // The pilot prints a line of JSON for each command, so the last line answers `player`. It must
    // equal the first device's answer in every field, not just in its coins.
    EXPECT_EQ(pilot::Answer::parse(Split(Trim(answers), '\n').back()), first);

    // The back key must not get round the message: the game still runs after it, and quits once OK
    // is tapped.
    Do("until Button_OK\n wait 1\n back\n wait 1");
    EXPECT_FALSE(Device::Current().IsQuitting());
    Do("tap Button_OK");
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(AccountJourney, ASecondDeviceTakesOverWithTheProgressAndTheFirstIsTold) {
    const TestServer server({.content = ContentFolder() / "host"});
    TakeOver(server, server);
}

TEST_F(AccountJourney, TheSameAcrossTwoServersOnOnePostgreSQL) {
    const load::ScratchDatabase database(load::StorageKind::PostgreSQL);
    // Both servers get this one database location, so the second can know of the sign-in at the
    // first only through the database.
    const server::Options shared{.database = database.Location(), .content = ContentFolder() / "host"};
    TakeOver(TestServer(shared), TestServer(shared));
}

}  // namespace
}  // namespace mivo
