// Two servers in front of one PostgreSQL.
#include <future>

#include "server/storage/postgres_connection.h"
#include "server_fixture.h"

namespace mivo {
namespace {

using namespace protocol;

struct SharedDatabase : testing::Test {
    Commit Setting(const std::string& writer, std::int64_t number, int value) const {
        return {writer, number, {{.path = item, .fields = {{"value", value}}}}};
    }

    /// Comes back once the server has the listener waiting: of two by one writer, it answers the earlier at once.
    std::future<RawAnswer> Listen(const TestServer& at) {
        const auto ask = [=, this, port = at.Port()] {
            return Post(port, route::Changes, player.token, ChangesRequest{0, "ear"});
        };
        std::future<RawAnswer> both[] = {std::async(std::launch::async, ask), std::async(std::launch::async, ask)};
        for (int turn = 0;; turn = 1 - turn) {
            if (both[turn].wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
                return std::move(both[1 - turn]);
        }
    }

    load::ScratchDatabase database{load::StorageKind::PostgreSQL};
    TestServer first{{.database = database.Location()}};
    TestServer second{{.database = database.Location()}};
    Session player = NewGuest(first.Port());
    std::string item = UserPath(player.account) + "/items/1";
};

TEST_F(SharedDatabase, AListenerOnOneHearsAWriteThroughTheOther) {
    auto heard = Listen(first);
    ASSERT_EQ(Post(second.Port(), route::Commit, player.token, Setting("hand", 1, 5)).status, 200);
    EXPECT_EQ(heard.get().Json()["documents"][0]["fields"]["value"], 5);
}

TEST_F(SharedDatabase, TransactionsThroughBothLoseNoUpdate) {
    const auto addThirty = [&](int port, const std::string& writer) {
        Document known;
        for (int number = 1, added = 0; added < 30; ++number) {
            Commit commit = Setting(writer, number, IntField(known.fields, "value") + 1);
            commit.expected = {{item, known.version}};
            const CommitAnswer answer = Post(port, route::Commit, player.token, commit).Json();
            added += answer.outcome == Outcome::Applied;
            known = answer.documents.at(0);
        }
    };
    auto other = std::async(std::launch::async, addThirty, second.Port(), "b");
    addThirty(first.Port(), "a");
    other.get();
    EXPECT_EQ(first.Stored().LoadDocument(player.account, item).fields["value"], 60);
}

TEST_F(SharedDatabase, ListenersAreSentToAskAgainWhenNewsMayHaveBeenLost) {
    auto heard = Listen(first);
    server::PostgresConnection sql(database.Location(), false);
    sql.Select("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE 'LISTEN%'");
    EXPECT_EQ(heard.get().status, 200);

    heard = Listen(first);
    Post(second.Port(), route::Commit, player.token, Setting("hand", 1, 5));
    EXPECT_EQ(heard.get().Json()["documents"].size(), 1u);
}

TEST_F(SharedDatabase, TheServersOutliveACrashOfTheDatabase) {
    database.Stop();
    EXPECT_EQ(Post(first.Port(), route::Commit, player.token, Setting("hand", 1, 5)).status, 503);
    database.Start();
    // The tests' servers do not wait for the disk, so the crash may have cost the first player.
    player = NewGuest(first.Port());
    item = UserPath(player.account) + "/items/1";
    EXPECT_EQ(Post(second.Port(), route::Commit, player.token, Setting("hand", 1, 5)).status, 200);
    EXPECT_EQ(Post(first.Port(), route::Get, player.token, GetRequest{item}).Json()["documents"][0]["version"], 1);
}

}  // namespace
}  // namespace mivo
