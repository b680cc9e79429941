// A server that goes away while the player is on the home page, and comes back.
#include <gmock/gmock.h>

#include "engine/device/folders.h"
#include "engine/widgets/text.h"
#include "online/fire_base_manager.h"
#include "support/journey_test.h"
#include "support/test_server.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

struct Request {
    std::string name;
    /// From the home page.
    std::string script;
    /// What shows once it has gone through.
    std::string outcome;
};

class LostServer : public JourneyTest, public testing::WithParamInterface<Request> {
protected:
    /// Waits for the message box, and gives its words.
    std::string Message(double seconds) {
        Do(fmt::format("until UI_CommonPopup_SystemMessageBox {}\n wait 0.6", seconds));
        return UIManager::ShownScreens().back()->Object().GetComponentInChildren<Text>()->GetText();
    }

    /// The stage reached, and what the player holds.
    auto Held() {
        const pilot::Answer player = Do("player");
        return std::tuple(player["stage"], player["items"].get<std::map<std::string, int>>());
    }
};

TEST_P(LostServer, ARequestIsToldAtOnceSpendsNothingAndGoesThroughOnceTheServerIsBack) {
    TestServer server({.content = ContentFolder() / "host"});
    options.server = server.Url();
    Start();
    Do("home");
    // Far enough for a gift box.
    FireBaseManager::Instance().FireStore._QueryUpdateUser("lastClearStageKey", 10, {});
    Do("wait 0.5");
    Start();
    Do("home");
    const auto before = Held();

    server.Stop();
    Do(GetParam().script);
    // Long before the wait's own time-out.
    EXPECT_THAT(Message(3), testing::HasSubstr("not answering"));
    server.Start();
    Do("tap Button_OK \n until UI_MainPanel 30 \n home");
    EXPECT_EQ(Held(), before);
    Do(GetParam().script);
    Do(fmt::format("until {} 10", GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(LostServer, LostServer,
                         testing::Values(Request{"Start", "tap Button_Start", "UI_InGamePanel"},
                                         Request{"GiftBox", "tap LevelRewardBox/Box \n wait 1 \n tap Button_Receive",
                                                 "RewardContent/Text_Amount"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace mivo
