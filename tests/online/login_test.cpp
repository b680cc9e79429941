/*
 * Follows logins from a new guest to a linked account on a second device, with the failures in
 * between. A test starts a run with Boot or Play, and a further call restarts the game on the same
 * server, so what an earlier run stored is what the next one finds. Most outcomes are read from
 * the player, the stored document and the recorded boxes and waits. A wait that is still listed at
 * the end would leave the player behind a waiting screen.
 */
#include "online_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;
using Logins = OnlineTest;

TEST_F(Logins, ANewGuestGetsADocumentWithEveryKeyAndFullHearts) {
    Play();
    const std::string uid = std::to_string(Player().Uid);
    FieldMap user = Stored(User());
    EXPECT_LT(Now() - AsTime(user["lastLoginTime"]).value(), std::chrono::seconds(1));
    // The login time differs on every run, so it is checked against the clock and removed. The
    // rest must match exactly, and a missing or additional key fails the test.
    user.erase("lastLoginTime");
    FieldMap expected = R"({"logintype":"Guest","selectSkinKey":1,"lastClearStageKey":0,"device_model":"Virtual device",
        "os_version":"Linux","stamina_refillTime":null,"unltd_stamina_startTime":null,"unltd_stamina_endTime":null,
        "deviceUniqueIdentifier":"first","tutorialClearList":"","curVirorHelpStep":0,"country":"USA","fbToken":"",
        "googleToken":"","appleId":"","linkTime":null,"email":"","resetData":true,"remainTime":0,
        "cumulativeLogin":{"group":0,"step":0,"receiveTime":null},
        "remainTimeEvent":{"group":0,"step":0,"cumulativeTime":0,"eventStartTime":null}})"_json;
    expected.update({{"uid", uid},
                     {"userId", Account()},
                     {"userNickName", "GUEST-" + uid},
                     {"profilePhotoKey", DataManager::Instance().List_ProfilePhotoInfo.front()->ProfilePhoto}});
    EXPECT_EQ(user, expected);
    EXPECT_EQ(Player().Stamina, 5);
    EXPECT_THAT(Shown().waits, IsEmpty());
}

TEST_F(Logins, AFirstLoginCutShortAtAnyFrameEndsAsOneThatWasNot) {
    bool finished = false;
    // The login is cut off after 1 frame, then 2, and so on, until one completes within its
    // frames. Every possible point of interruption is thus tried once.
    for (int frames = 1; !finished; ++frames) {
        // A new device name gives each round an account of its own, untouched by the rounds
        // before.
        const std::string device = fmt::format("device{}", frames);
        Boot(device);
        BeginLogin([&](auto&&...) { finished = true; });
        Step(frames);
        // Requests already sent may still reach the server, but the game takes no further step to
        // act on the replies.
        HttpClient::Instance().WaitUntilSettled();
        Play(device);
        EXPECT_EQ(std::tuple(Player().Stamina, Player().Coin(), Player().SelectedSkinKey), std::tuple(5, 0, 1))
            << frames;
    }
}

TEST_F(Logins, ATakenUidIsDrawnAgain) {
    const UtcTime moment = Clock::UtcNow();
    Play();
    const std::int64_t first = Player().Uid;
    Clock::SetUtc(moment);  // With the same seed and time, the same number is drawn.
    Play("second");
    EXPECT_NE(Player().Uid, first);
}

TEST_F(Logins, AFailedLookupIsAFailedLoginAndTheNextSucceeds) {
    Play();
    PlayStage(1, true);
    Boot();
    server.Stop();
    EXPECT_FALSE(Login().success);
    EXPECT_THAT(Shown().waits, IsEmpty());
    // A write after the failed login must report failure as well, not be taken as stored.
    Hub().FireStore.SetTutorialSequence("1", [](bool stored) { EXPECT_FALSE(stored); });
    server.Start();
    EXPECT_TRUE(Login().success);
    // The cleared stage is still there, so the failed lookup was not mistaken for an account
    // without a document and overwritten.
    EXPECT_EQ(Player().Last_ClearStageKey, 1);
}

TEST_F(Logins, AGuestThatCannotBeMadeIsToldAndTheLoginFailsOnlyOnceTheBoxHasGone) {
    Boot();
    server.Stop();
    std::optional<bool> answered;
    BeginLogin([&](const PacketPtr&, bool success) { answered = success; });
    RunUntil([] { return !Shown().boxes.empty(); });
    EXPECT_THAT(Shown().boxes, ElementsAre(testing::StartsWith("FireBase SignInAnonymouslyAsync error")));
    // Further frames must not bring the answer while the box is open. It comes from the
    // confirmation itself, without another step.
    Step(10);
    EXPECT_EQ(answered, std::nullopt);
    Shown().confirm();
    EXPECT_EQ(answered, false);
    EXPECT_THAT(Shown().waits, IsEmpty());
}

TEST_F(Logins, ACreationThatKeepsBeingRefusedGivesUp) {
    Boot();
    // The account has to exist before its uid can be changed on the server, so the guest is signed
    // in here and not by Login.
    Cloud::Current().Account().AsGuest([](const std::string&) {});
    RunUntil([] { return !Account().empty(); });
    RefuseUserWrites();
    // A login that retried for ever would run into the frame limit of RunUntil and throw.
    EXPECT_FALSE(Login().success);
}

TEST_F(Logins, AnOldAccountIsResetAndWelcomedOnceHoweverOftenThePlayerQuitsAtTheBox) {
    Play();
    Put(Item(FreeCoins), {{"value", 30}});
    Put(User(), {{"resetData", false}, {"lastClearStageKey", 9}, {"userNickName", "Old"}});
    // Each run ends at the open box, after its writes have settled. Only the box of the third is
    // confirmed.
    for (int run = 0; run < 3; ++run) {
        Boot();
        Device::Current().preferences.Set("old", "1");
        BeginLogin({});
        RunUntil([] { return !Shown().boxes.empty(); });
        Settle();
        EXPECT_THAT(Shown().waits, IsEmpty());
    }
    Shown().confirm();
    Settle();
    EXPECT_FALSE(Device::Current().preferences.Has("old"));
    Play();
    // The welcome adds 10000 coins to the 30 that were kept. Granted on each of the three runs, it
    // would come to 30030.
    EXPECT_EQ(std::tuple(Player().Coin(), Player().Last_ClearStageKey, Player().SelectedSkinKey),
              std::tuple(10030, 0, 0));
    EXPECT_EQ(Player().UserNickName, fmt::format("GUEST-{}", Player().Uid));
}

TEST_F(Logins, ALinkedAccountSignsInOnASecondDeviceWithItsProgress) {
    Play();
    PlayStage(1, true);
    Hub().Auth.TryGPGSLogin();
    SignInOnSheet("ada", "secret");
    RunUntil([] { return !Shown().boxes.empty(); });
    // A skin chosen after linking must leave the link's fields in the stored document alone.
    Ask(&msPlayerDataStream::SetSkin, 1);
    const FieldMap user = Stored(User());
    EXPECT_EQ(user["logintype"], "Google");
    EXPECT_EQ(user["googleToken"], "linked");
    EXPECT_EQ(user["email"], "ada@games.test");
    EXPECT_TRUE(AsTime(user["linkTime"]));

    Play("second");
    Hub().Auth.TryGPGSLogin();
    SignInOnSheet("ada", "wrong");
    // A wrong password opens no box and leaves the sheet up, so the second attempt needs no new
    // TryGPGSLogin.
    EXPECT_THAT(Shown().boxes, IsEmpty());
    SignInOnSheet("ada", "secret");
    RunUntil([] { return !Shown().boxes.empty(); });
    // Confirming leads back to the title, and the login from there loads the linked account: stage
    // 1 and the 20 coins earned on the first device.
    Shown().confirm();
    EXPECT_EQ(Shown().returnsToTitle, 1);
    EXPECT_TRUE(Login().success);
    EXPECT_EQ(
        std::tuple(std::to_string(Player().Uid), Player().Last_ClearStageKey, Player().Coin(), Player().LoginType),
        std::tuple(user["uid"].get<std::string>(), 1, 20, E_LOGIN_TYPE::GooglePlayGames));

    Hub().Auth.SignOut();
    // After signing out, the login starts without the linked account's progress.
    EXPECT_TRUE(Login().success);
    EXPECT_EQ(Player().Last_ClearStageKey, 0);
    EXPECT_THAT(Shown().waits, IsEmpty());
}

TEST_F(Logins, ALoginElsewhereShowsTheDuplicateBoxAndQuits) {
    Play();
    // This second Cloud opens the folder of the first device and so writes as the same account,
    // but outside the running game.
    Cloud other({server.Url(), Home() / "first"});
    other.Documents().Commit(WriteBatch().Merge(User(), {{"deviceUniqueIdentifier", "second"}}));
    other.Poll();
    RunUntil([] { return !Shown().boxes.empty(); });
    EXPECT_THAT(Shown().boxes, ElementsAre(GameText("Text_UI_Login_DupplicateLogin")));
    Shown().confirm();
    EXPECT_TRUE(Device::Current().IsQuitting());
}

TEST_F(Logins, TheBackKeyCancelsASignInSheetAndLeavesNoWait) {
    Play();
    Hub().Auth.TryFacebookLogin();
    Device::Current().input.Post(Key::Back);
    Step();
    // The sheet uses up the key press, so nothing behind it reacts to Back as well.
    EXPECT_FALSE(Device::Current().input.WasPressed(Key::Back));
    EXPECT_THAT(Shown().boxes, ElementsAre("User Cancel Login"));
    EXPECT_THAT(Shown().waits, IsEmpty());
}

}  // namespace
}  // namespace mivo
