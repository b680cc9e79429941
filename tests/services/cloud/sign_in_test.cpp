/*
 * Runs the account service against the fixture's server: guests, linked accounts, stale tokens,
 * function calls and events. The helpers turn callbacks into plain return values, so each test
 * reads as a sequence of steps. Runs started under the same name share a home folder, and that is
 * how a sign-in passes from one run to the next.
 */
#include "cloud_fixture.h"

namespace mivo {
namespace {

using namespace protocol;

struct Accounts : CloudTest {
    /// Empty when the provider refuses.
    std::string Credential(Cloud& cloud, const TestAccount& account) {
        return Await<std::string>([&](auto done) {
            cloud.Account().RequestTestCredential(account,
                                                  [done](const std::string& credential, auto&) { done(credential); });
        });
    }
    bool Link(Cloud& cloud, const std::string& credential) {
        // The callback receives an error text, so an empty string means success.
        return Await<std::string>([&](auto done) { cloud.Account().Link(credential, done); }).empty();
    }
    bool SignInWith(Cloud& cloud, const std::string& credential) {
        return Await<std::string>([&](auto done) { cloud.Account().WithCredential(credential, done); }).empty();
    }
};

TEST_F(Accounts, ASignInOutlivesTheRunInAPrivateFile) {
    using std::filesystem::perms;
    const std::string user = User(StartGuest("a"));
    EXPECT_EQ(std::filesystem::status(homes / "a/sign-in").permissions(), perms::owner_read | perms::owner_write);
    Cloud& again = Start("a");
    EXPECT_TRUE(Commit(again, WriteBatch().Replace(user, {{"uid", "1"}})));
    // The write just before succeeds and the same write fails after this, so the sign-out alone
    // accounts for the refusal. The third run then shows that it was saved too.
    again.Account().SignOut();
    EXPECT_FALSE(Commit(again, WriteBatch().Replace(user, {{"uid", "1"}})));
    EXPECT_FALSE(Start("a").Account().IsSignedIn());
}

TEST_F(Accounts, ALinkedAccountOpensOnAnotherDeviceForItsPasswordOnly) {
    Cloud& first = StartGuest("a");
    ASSERT_TRUE(Link(first, Credential(first, {"games", "Ada", "secret"})));
    EXPECT_EQ(first.Account().Session().email, "ada@games.test");
    EXPECT_FALSE(Link(first, Credential(first, {"games", "bob", "secret"})));

    Cloud& second = StartGuest("b");
    EXPECT_EQ(Credential(second, {"games", "ada", "guess"}), "");
    EXPECT_FALSE(SignInWith(second, "made up"));
    const std::string credential = Credential(second, {"games", "ada", "secret"});
    // The credential is good but already belongs to the first account, so this guest cannot take
    // it. The sign-in that follows shows that the refused link did not use it up.
    EXPECT_FALSE(Link(second, credential));
    ASSERT_TRUE(SignInWith(second, credential));
    EXPECT_EQ(User(second), User(first));
    Clock::Advance(3600);
    EXPECT_FALSE(SignInWith(second, credential));
}

TEST_F(Accounts, ATokenThatTheServerDoesNotKnowIsSetAside) {
    // Written before Start, so that the run finds it as a saved sign-in.
    homes.Write("a/sign-in", R"({"account":"gone","token":"stale","email":""})");
    Cloud& cloud = Start("a");
    EXPECT_FALSE(Commit(cloud, WriteBatch().Replace("users/gone", {{"uid", "1"}})));
    EXPECT_FALSE(cloud.Account().IsSignedIn());
    EXPECT_TRUE(FileExists(homes / "a/sign-in.refused"));
    // The refused account's pending writes stay on disk, in a file named after the account.
    EXPECT_TRUE(FileExists(homes / "a/writes-gone"));
}

TEST_F(Accounts, FunctionsAnswerOrFail) {
    Cloud& cloud = StartGuest("a");
    const auto call = [&](const char* name) {
        return Await<std::string>([&](auto done) {
            cloud.Call(name, {{"a", 1}},
                       [done](const std::optional<Value>& result) { done(result ? result->dump() : "failed"); });
        });
    };
    EXPECT_EQ(call("echo"), R"({"a":1})");
    EXPECT_EQ(call("fail"), "failed");
    EXPECT_EQ(call("missing"), "failed");
}

TEST_F(Accounts, EventsWaitOutAnOutageAndTheOldestMakeRoom) {
    Cloud& cloud = StartGuest("a");
    cloud.Events().Enable();
    server.Stop();
    // Of 520 events 500 are kept, so z 0 to 19 are dropped and the oldest left has z 20. Sending z
    // ahead of a shows that parameters keep their order and are not sorted by name.
    for (int i = 0; i < 520; ++i) cloud.Events().Send("TICK", {{"z", i}, {"a", "text"}});
    for (int i = 0; i < 20; ++i) Frame();
    server.Start();
    RunUntil([&] { return cloud.Events().IsIdle(); });
    const auto events = server.Stored().LoadEvents(cloud.Account().Session().account);
    ASSERT_EQ(events.size(), 500u);
    EXPECT_EQ(Value(events.front().parameters), R"([["z",20],["a","text"]])"_json);
}

}  // namespace
}  // namespace mivo
