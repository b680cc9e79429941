#include <fstream>

#include "cloud_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using testing::ElementsAre;
using Documents = CloudTest;

std::function<bool(Transaction&)> Increment(const std::string& path) {
    return [path](Transaction& transaction) {
        transaction.Replace(path, {{"value", IntField(transaction.Get(path), "value") + 1}});
        return true;
    };
}

/// Keeps a collection's changes as "+id=value", "~id=value" and "-id".
struct Heard {
    Heard(Cloud& cloud, const std::string& collection)
        : subscription(cloud.Documents().ListenToCollection(collection, [this](auto changes) { Note(changes); })) {}

    void Note(std::span<const DocumentChange> changes) {
        started = true;
        for (const auto& [kind, document] : changes) {
            const std::string value = document.Exists() ? fmt::format("={}", IntField(document.fields, "value")) : "";
            lines.push_back(fmt::format("{}{}{}", "+~-"[static_cast<int>(kind)], document.Id(), value));
        }
    }

    Subscription subscription;
    bool started = false;
    std::vector<std::string> lines;
};

TEST_F(Documents, TwoDevicesRacingATransactionLoseNoIncrement) {
    Cloud& first = StartGuest("a");
    Cloud& second = StartTwin("b", "a");
    const std::string item = User(first) + "/items/2";
    int committed = 0;
    for (int i = 0; i < 60; ++i) {
        (i % 2 ? first : second).Documents().RunTransaction(Increment(item), [&](TransactionResult result) {
            committed += result == TransactionResult::Committed;
        });
    }
    RunUntil([&] { return first.Documents().IsIdle() && second.Documents().IsIdle(); });
    EXPECT_EQ(committed, 60);
    EXPECT_EQ(Stored(first, item).fields["value"], 60);
}

TEST_F(Documents, AListenerHearsAnotherDeviceAndCatchesUpAfterAGap) {
    Cloud& writer = StartGuest("a");
    const std::string items = User(writer) + "/items";
    Commit(writer, WriteBatch().Replace(items + "/1", {{"value", 1}}));
    Heard heard(StartTwin("b", "a"), items);
    RunUntil([&] { return heard.started; });
    Commit(writer, WriteBatch().Merge(items + "/1", {{"value", 2}}));
    RunUntil([&] { return heard.lines.size() == 2; });

    server.Stop();
    writer.Documents().Commit(WriteBatch().Delete(items + "/1").Replace(items + "/2", {{"value", 5}}));
    for (int i = 0; i < 100; ++i) Frame();
    server.Start();
    RunUntil([&] { return heard.lines.size() == 4; });
    EXPECT_THAT(heard.lines, ElementsAre("+1=1", "~1=2", "-1", "+2=5"));
}

TEST_F(Documents, AWriteIsHeardAtOnceAndARefusalTakesItBack) {
    Cloud& cloud = StartGuest("a");
    const std::string items = User(cloud) + "/items";
    Heard heard(cloud, items);
    RunUntil([&] { return heard.started; });
    std::vector<bool> stored;
    const auto note = [&](bool ok) { stored.push_back(ok); };
    cloud.Documents().Commit(WriteBatch().Replace(items + "/1", {{"value", 1}}), note);
    cloud.Documents().Commit(WriteBatch().Replace(items + "/1", {{"value", 9}}).Update(items + "/2", {{"value", 9}}),
                             note);
    cloud.Documents().RunTransaction(Increment(items + "/1"));
    EXPECT_THAT(heard.lines, ElementsAre("+1=1", "~1=9"));
    RunUntil([&] { return cloud.Documents().IsIdle(); });
    EXPECT_THAT(stored, ElementsAre(true, false));
    EXPECT_THAT(heard.lines, ElementsAre("+1=1", "~1=9", "~1=1", "~1=2"));
}

TEST_F(Documents, WritesMadeWhileTheServerIsDownArriveOnceAfterBothRestart) {
    Cloud& before = StartGuest("a");
    const std::string item = User(before) + "/items/2";
    const Path journal = homes / "a" / ("writes-" + before.Account().Session().account);
    server.Stop();
    before.Documents().Commit(WriteBatch().Replace(item, {{"value", 1}, {"kept", true}}));
    std::ofstream(journal, std::ios::app) << "\n{\"writer\":\"cut short by a full dis";
    before.Documents().Commit(WriteBatch().Update(item, {{"value", 2}}));
    for (int i = 0; i < 100; ++i) Frame();
    const Bytes unsent = ReadFile(journal).value();
    devices.clear();
    server.Start();

    // The second time round is a device that died after sending, before it heard the answers.
    for (int run = 0; run < 2; ++run) {
        Cloud& after = Start("a");
        RunUntil([&] { return after.Documents().IsIdle(); });
        EXPECT_EQ(Stored(after, item).fields, R"({"value":2,"kept":true})"_json);
        EXPECT_EQ(Stored(after, item).version, 2);
        EXPECT_FALSE(FileExists(journal));
        homes.Write(journal, unsent);
    }
}

TEST_F(Documents, ATransactionWhoseAnswerIsLostIsAppliedOnceAndSaysSo) {
    Cloud& cloud = StartGuest("a");
    const std::string item = User(cloud) + "/items/2";
    server.Stored().Begin();  // Holds the commit up, so that the network can go before its answer comes.
    std::optional<TransactionResult> result;
    cloud.Documents().RunTransaction(Increment(item), [&](TransactionResult ended) { result = ended; });
    cloud.Poll();
    HttpClient::Instance().WaitUntilSettled(0.2);
    HttpClient::Instance().SetOffline(true);
    server.Stored().Rollback();
    RunUntil([&] { return Stored(cloud, item).Exists(); });
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(result, std::nullopt);

    HttpClient::Instance().SetOffline(false);
    RunUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, TransactionResult::Committed);
    EXPECT_EQ(Stored(cloud, item).fields["value"], 1);
}

TEST_F(Documents, ReadsAndTransactionsFailWhileTheServerIsDown) {
    Cloud& cloud = StartGuest("a");
    const std::string item = User(cloud) + "/items/2";
    server.Stop();
    EXPECT_EQ(Await<TransactionResult>([&](auto done) { cloud.Documents().RunTransaction(Increment(item), done); }),
              TransactionResult::Failed);
    EXPECT_FALSE(Await<std::optional<Document>>([&](auto done) { cloud.Documents().Get(item, done); }));
    EXPECT_TRUE(cloud.Documents().HasLostServer());
    server.Start();
    EXPECT_FALSE(
        Await<std::optional<Document>>([&](auto done) { cloud.Documents().Get(item, done); }).value().Exists());
    EXPECT_FALSE(cloud.Documents().HasLostServer());
}

TEST_F(Documents, ATransactionDoesNotDeclineOnAStaleCopy) {
    Cloud& first = StartGuest("a");
    const std::string item = User(first) + "/items/3";
    Commit(first, WriteBatch().Replace(item, {{"value", 1}}));
    Cloud& second = StartTwin("b", "a");
    const auto spend = [&](Transaction& transaction) {
        const int rest = IntField(transaction.Get(item), "value") - 1;
        transaction.Update(item, {{"value", rest}});
        return rest >= 0;
    };
    for (const auto expected : {TransactionResult::Committed, TransactionResult::Declined}) {
        EXPECT_EQ(Await<TransactionResult>([&](auto done) { second.Documents().RunTransaction(spend, done); }),
                  expected);
    }
    EXPECT_EQ(Stored(first, item).fields["value"], 0);
}

TEST_F(Documents, EveryAccessRuleRefuses) {
    Cloud& victim = StartGuest("victim");
    Cloud& thief = StartGuest("thief");
    const std::string theirs = User(victim);
    ASSERT_TRUE(Commit(victim, WriteBatch().Replace(theirs, {{"uid", "7"}}).Replace(RankingPath("7"), {{"uid", "7"}})));
    EXPECT_FALSE(Commit(thief, WriteBatch().Replace(User(thief), {{"uid", "7"}})));
    EXPECT_FALSE(Commit(thief, WriteBatch().Replace(User(thief), {{"uid", "07"}})));
    ASSERT_TRUE(Commit(thief, WriteBatch().Replace(User(thief), {{"uid", "8"}})));

    const std::pair<std::string, FieldMap> writes[] = {
        {theirs, {{"uid", "8"}}},
        {theirs + "/items/1", {{"value", 0}}},
        {User(thief) + "x/items/1", {{"value", 0}}},
        {RankingPath("7"), {{"uid", "7"}}},
        {RankingPath("9"), {{"uid", "9"}}},
        {RankingPath("8"), {{"uid", "7"}}},
        {RankingPath("8"), {{"uid", "8"}, {"userNickName", std::string(2000, 'x')}}},
        {User(thief), {{"uid", "9"}}},
        {User(thief), {{"uid", "8"}, {"userId", victim.Account().Session().account}}},
        {"elsewhere/1", {{"value", 0}}},
    };
    for (const auto& [path, fields] : writes)
        EXPECT_FALSE(Commit(thief, WriteBatch().Replace(path, fields))) << path << fields;
    EXPECT_FALSE(Commit(thief, WriteBatch().Delete(theirs)));

    for (const Query& query : {Query{"users"}, Query{"users", {{"userId", victim.Account().Session().account}}},
                               Query{"users", {{"uid", "7"}, {"country", "USA"}}}, Query{theirs + "/items"}}) {
        EXPECT_FALSE(
            Await<std::optional<std::vector<Document>>>([&](auto done) { thief.Documents().Query(query, done); }));
    }
    EXPECT_FALSE(Await<std::optional<Document>>([&](auto done) { thief.Documents().Get(theirs, done); }));
    const auto peek = [&](Transaction& transaction) { return transaction.Get(theirs).is_null(); };
    EXPECT_EQ(Await<TransactionResult>([&](auto done) { thief.Documents().RunTransaction(peek, done); }),
              TransactionResult::Failed);
    EXPECT_EQ(Stored(victim, theirs).version, 1);
}

}  // namespace
}  // namespace mivo
