// From a cold start to the home page, and what the player sees when something on the way fails.
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/device/device.h"
#include "engine/device/folders.h"
#include "engine/widgets/text.h"
#include "pilot/way_home.h"
#include "support/journey_test.h"
#include "support/scripted_server.h"
#include "support/test_server.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Start-up tests mostly follow one pattern: set options.server before Start, break something, read
// the Message and then repair it.
class StartUp : public JourneyTest {
protected:
    /// Waits for the message box, and gives its words.
    std::string Message() {
        // The extra 0.6 seconds let the box settle. The words are those of the first Text found in
        // the topmost screen, so the box has to be on top.
        Do("until UI_CommonPopup_SystemMessageBox 30 \n wait 0.6");
        return UIManager::ShownScreens().back()->Object().GetComponentInChildren<Text>()->GetText();
    }

    // Offers the shipped content and, unless told otherwise, the game's own version, so that no
    // update gets in the way.
    static server::Options WithContent(std::string storeVersion = MIVO_VERSION) {
        return {.content = ContentFolder() / "host", .storeVersion = std::move(storeVersion)};
    }
};

TEST_F(StartUp, AFreshDeviceIsAskedTwoThingsOnceAndKeepsItsPlayer) {
    Start();
    // The download question must not appear while the agreement is unanswered: after five seconds
    // there is still no message box.
    Do("until UI_CommonPopup_AgreementTerm \n wait 5 \n gone UI_CommonPopup_SystemMessageBox 0 \n tap Button_Ok");
    EXPECT_THAT(Message(), HasSubstr(" MB)"));
    Do("tap Button_Yes \n until UI_MainPanel 10 \n home");
    EXPECT_EQ(Do("screens")["screens"], pilot::Answer({"UI_BackgroundPanel", "UI_MainPanel"}));
    EXPECT_EQ(Do("text Text_Stage")["text"], "Stage 1");
    EXPECT_THAT(Do("stats")["sounds"], Contains("BGM_Lobby"));
    const pilot::Answer player = Do("player");
    EXPECT_EQ(player["stamina"], 5);

    Start();
    // Nothing is tapped this time, so a question asked again would keep the main panel from
    // appearing within ten seconds.
    EXPECT_EQ(Do("until UI_MainPanel 10 \n player"), player);
}

TEST_F(StartUp, RefusingTheDownloadQuits) {
    Start();
    Do("until UI_CommonPopup_AgreementTerm \n wait 1 \n tap Button_Ok");
    Message();
    // The script cannot go on in a game that quits, so the failure is expected here and the device
    // tells the reason.
    EXPECT_THROW(Do("tap Button_No \n wait 1"), pilot::Failure);
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(StartUp, ContentMayComeFromAPlainFileServer) {
    const TestServer withoutContent;
    const ScriptedServer files([](const std::string& request) {
        // The second word of a request such as "GET /a/b HTTP/1.1" is the path. Its leading slash
        // has to go, because joining an absolute path would replace the content folder instead of
        // extending it.
        const auto file = ReadFile(ContentFolder() / "host" / Words(request).at(1).substr(1));
        return ScriptedServer::Answer(file ? 200 : 404, file.value_or(""));
    });
    options.server = withoutContent.Url();
    options.contentHost = files.Url();
    Start();
    EXPECT_THAT(Do("home \n stats")["sounds"], Contains("BGM_Lobby"));
}

TEST_F(StartUp, AServerThatIsDownIsTriedAgainOnAFirstStartAndOnALaterOne) {
    TestServer server(WithContent());
    options.server = server.Url();
    // The first round meets a new device; the second already has the player and the content from
    // the first.
    for (int start = 0; start < 2; ++start) {
        Stop();
        server.Stop();
        Start();
        const std::string message = Message();
        Do("tap Button_OK");
        // The same words once more after the tap show that the retry ran into the same failure.
        EXPECT_EQ(Message(), message);
        server.Start();
        Do("home");
    }
}

TEST_F(StartUp, ALoginThatFailsIsTriedAgain) {
    TestServer server(WithContent());
    // The content has a server of its own that stays up, so stopping the other one makes the login
    // fail and not the download.
    const TestServer files(WithContent());
    options.server = server.Url();
    options.contentHost = files.Url();
    Start();
    Do("until UI_CommonPopup_AgreementTerm \n wait 1");
    // Stopped only once the agreement is shown, since the steps before it already need this
    // server.
    server.Stop();
    Do("tap Button_Ok \n until Button_Yes \n wait 1 \n tap Button_Yes");
    EXPECT_THAT(Message(), HasSubstr("SignInAnonymouslyAsync error"));
    Do("tap Button_OK");
    EXPECT_THAT(Message(), HasSubstr("signed in"));
    // There is no player to ask for until the login has succeeded.
    EXPECT_THROW(Do("player"), pilot::Failure);
    server.Start();
    Do("tap Button_OK \n until UI_MainPanel 10 \n home \n player");
}

struct HostFault {
    std::string name;
    // Any file whose name contains this text is affected, which can be more than one.
    std::string partOfFileName;
    /// Nothing for a file that is missing.
    std::optional<std::string> content;
    std::string message;
};

// Runs the same test for each fault in the list below, on top of the helpers of StartUp.
class FaultyHost : public StartUp, public testing::WithParamInterface<HostFault> {};

TEST_P(FaultyHost, IsReportedAndTheRetryReachesHome) {
    const HostFault& fault = GetParam();
    const TestServer server;
    const Path host = ContentFolder() / "host";
    // Uploads the content file by file. A faulty file is replaced by the fault's content or, if
    // that has no value, left out. Calling it again with false puts the good files in place.
    const auto publish = [&](bool withFault) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host)) {
            if (!entry.is_regular_file()) continue;
            const bool isFaulty =
                withFault && entry.path().filename().string().find(fault.partOfFileName) != std::string::npos;
            const auto content = isFaulty ? fault.content : ReadFile(entry.path());
            if (content) server.Publish(entry.path().lexically_relative(host), *content);
        }
    };
    publish(true);
    options.server = server.Url();
    pilot::Pilot& pilot = Start();
    // The faults show at different points of the start, so the questions on the way are answered
    // one by one until a box with an OK button appears, for ten turns at most.
    for (int turn = 0; turn < 10 && !pilot::IsShown("Button_OK"); ++turn) {
        pilot::AnswerTopScreen(pilot);
        pilot.Wait(1);
    }
    EXPECT_THAT(Message(), HasSubstr(fault.message));
    Do("tap Button_OK");
    // The host is still faulty, so the retry has to report the same again instead of going on with
    // what it has.
    EXPECT_THAT(Message(), HasSubstr(fault.message));

    publish(false);
    EXPECT_THAT(Do("tap Button_OK \n home \n stats")["sounds"], Contains("BGM_Lobby"));
}

INSTANTIATE_TEST_SUITE_P(StartUp, FaultyHost,
                         testing::Values(HostFault{"NoBundleList", "BundleInfoList", {}, "list of downloads"},
                                         HostFault{"NoBundle", "download", {}, "could not be downloaded"},
                                         HostFault{"NoGameData", "GameData", {}, "could not be downloaded"},
                                         HostFault{"GarbageForGameData", "GameData", "garbage", "damaged"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(StartUp, ASuggestedUpdateWaitsForItsAnswerAndCanBeDeclined) {
    // The two literals join into one, so a version 1.2.3 would be offered as 1.2.31. That is a
    // suggestion, while the 99.0.0 of the next test forces the update.
    const TestServer server(WithContent(MIVO_VERSION "1"));
    options.server = server.Url();
    Start();
    const std::string offer = Message();
    // The start is held until the offer is answered; otherwise the agreement would have come up in
    // these five seconds.
    Do("wait 5 \n gone UI_CommonPopup_AgreementTerm 0");
    EXPECT_EQ(Message(), offer);
    Do("tap Button_No \n home");
}

TEST_F(StartUp, AForcedUpdateLeadsOnlyOutOfTheGame) {
    const TestServer server(WithContent("99.0.0"));
    options.server = server.Url();
    Start();
    Message();
    // Neither the back key nor a tap beside the box gets past it, and there is no button to
    // decline. OK is still there at the end.
    Do("back \n tap 10 10 \n wait 10 \n gone Button_No 0 \n gone UI_CommonPopup_AgreementTerm 0 \n until Button_OK 0");
    EXPECT_THROW(Do("home"), pilot::Failure);
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(StartUp, FiveSecondsOfflineLeadToTheTitleAndTheNetworkLeadsBack) {
    Start();
    const pilot::Answer player = Do("home \n player");
    // Nothing may show after 4.8 seconds, and the box has to be there within the next 0.4, which
    // places it at about five seconds.
    Do("network off \n wait 4.8 \n gone UI_CommonPopup_SystemMessageBox 0 \n until UI_CommonPopup_SystemMessageBox "
       "0.4");
    EXPECT_THAT(Message(), HasSubstr("connection was lost"));
    // As long as the network is off the game stays on the title. The next line turns it on, and
    // the main panel has to come back without a tap.
    Do("tap Button_OK \n gone UI_MainPanel 1 \n until TitleLoading 1 \n wait 2 \n gone UI_MainPanel 0");
    Do("network on \n until UI_MainPanel 10 \n home \n tap Tab_Shop \n until UI_MainPanel_ShopTab 1");
    EXPECT_EQ(Do("player"), player);
}

TEST_F(StartUp, ATutorialThatTheNetworkCutShortDoesNotHoldUpTheNextArrival) {
    Start();
    Do("until UI_CommonPopup_AgreementTerm \n wait 1 \n tap Button_Ok \n until Button_Yes \n wait 1 \n tap Button_Yes");
    // Cut off in the middle of the tutorial. Were it still taken to be running after the return,
    // the home page could not be reached.
    Do("until UI_TutorialPanel \n network off");
    Message();
    Do("network on \n tap Button_OK \n gone UI_MainPanel 1 \n home");
}

}  // namespace
}  // namespace mivo
