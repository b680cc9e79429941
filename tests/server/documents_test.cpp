#include "server_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using ServerDocuments = ServerOnStorage;
ON_EACH_STORAGE(ServerDocuments);

Write RankingRow(const std::string& uid, int stage, const std::string& date) {
    return {.path = RankingPath(uid), .fields = {{"uid", uid}, {RankStageKey, stage}, {RankDateKey, date}}};
}

TEST_P(ServerDocuments, AskingForAUidTellsOnlyThatItIsTaken) {
    NewPlayer("7");
    const Session asker = NewPlayer("8");
    EXPECT_EQ(Ask(asker, route::Query, Query{"users", {{"uid", "7"}}}).body,
              R"({"documents":[{"fields":{},"path":"","version":0}]})");
    EXPECT_EQ(Ask(asker, route::Query, Query{"users", {{"uid", "9"}}}).body, R"({"documents":[]})");
}

TEST_P(ServerDocuments, RanksByStageThenByWhoCameFirst) {
    const std::tuple<std::string, int, std::string> rows[] = {{"1", 120, "20210102000000"},
                                                              {"2", 9, "20200101000000"},
                                                              {"3", 121, "20210103000000"},
                                                              {"4", 120, "20210101000000"}};
    for (const auto& [uid, stage, date] : rows) Commit(NewPlayer(uid), {RankingRow(uid, stage, date)});
    const Session leaver = NewPlayer("5");
    Commit(leaver, {RankingRow("5", 500, "20210101000000")});
    Commit(leaver, {{WriteKind::Delete, RankingPath("5")}});

    const Found found = Ask(leaver, route::Query, RankingQuery(3)).Json();
    EXPECT_THAT(found.documents, testing::ElementsAre(testing::Field(&Document::path, "ranking/3"),
                                                      testing::Field(&Document::path, "ranking/4"),
                                                      testing::Field(&Document::path, "ranking/1")));
    EXPECT_EQ(Ask(leaver, route::Get, GetRequest{"ranking/2"}).Json()["documents"][0]["fields"][RankStageKey], 9);
}

TEST_P(ServerDocuments, ARepeatGetsTheFirstAnswerAndIsNotAppliedAgain) {
    const Session player = NewPlayer("7");
    const std::string item = UserPath(player.account) + "/items/2";
    const protocol::Commit refused{"a", 1, {{WriteKind::Update, item, {{"value", 0}}}}};
    const protocol::Commit applied{"b", 1, {{.path = item, .fields = {{"value", 1}}}}, {{item, 0}}};
    EXPECT_EQ(Ask(player, route::Commit, refused).status, 403);
    EXPECT_EQ(Ask(player, route::Commit, applied).status, 200);
    Commit(player, {{.path = item, .fields = {{"value", 2}}}});
    const std::string before = Everything(player);

    EXPECT_EQ(Ask(player, route::Commit, refused).status, 403);
    EXPECT_EQ(Ask(player, route::Commit, applied).status, 200);
    Ask(player, route::Commit, protocol::Commit{"b", 2});
    Ask(player, route::Commit, applied);
    EXPECT_EQ(Everything(player), before);
}

TEST_P(ServerDocuments, StoresNoTokenOrPassword) {
    const Session player = NewPlayer("7");
    const Credential credential = Ask(player, route::TestAccount, TestAccount{"games", "ada", "open sesame"}).Json();
    ASSERT_EQ(Ask(player, route::Link, credential).status, 200);
    server.Stop();
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(database.Folder()))
        file += ReadFile(entry).value_or("");
    ASSERT_NE(file.find(player.account), std::string::npos);
    for (const std::string& secret : {player.token, credential.credential, std::string("open sesame")}) {
        EXPECT_EQ(file.find(secret), std::string::npos);
    }
}

TEST(Listening, IsAnsweredWhenItsTimeIsUp) {
    const TestServer server({.listenTime = std::chrono::milliseconds(20)});
    EXPECT_EQ(Post(server.Port(), route::Changes, NewGuest(server.Port()).token, ChangesRequest{0, "a"}).body,
              R"({"documents":[]})");
}

}  // namespace
}  // namespace mivo
