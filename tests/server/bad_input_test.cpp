#include <list>

#include "server_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using BadInput = ServerOnStorage;
ON_EACH_STORAGE(BadInput);

TEST_P(BadInput, GetsAReasonAndChangesNothing) {
    const Session player = NewPlayer("7");
    const std::string before = Everything(player);
    const auto commit = [&](std::string_view token, const std::string& body) {
        return RawClient::Request("POST", route::Commit, token, body);
    };
    const auto writing = [&](std::string path, FieldMap fields) {
        return Encode(protocol::Commit{"other", 1, {{WriteKind::Merge, std::move(path), std::move(fields)}}});
    };
    const std::string user = UserPath(player.account);
    const std::string good = writing(user, {{"a", 1}});
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"no token", commit("", good), 401},
        {"wrong token", commit(std::string(64, 'a'), good), 401},
        {"SQL as a token", commit("' OR '1'='1", good), 401},
        {"cut short", commit(player.token, good.substr(0, good.size() - 1)), 400},
        {"no body", commit(player.token, ""), 400},
        {"no object", commit(player.token, "[1]"), 400},
        {"wrong members", commit(player.token, R"({"writer":5})"), 400},
        {"deep", commit(player.token, R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"), 400},
        {"oversized", commit(player.token, writing(user, {{"a", std::string(MaxRequestBytes, 'x')}})), 413},
        {"oversized document", commit(player.token, writing(user, {{"a", std::string(100'000, 'x')}})), 403},
        {"oversized header", commit(std::string(20'000, 'a'), good), 413},
        {"SQL as a path", commit(player.token, writing(user + "/items/1'; DROP TABLE documents; --", {{"a", 1}})), 400},
        {"fields of no object", commit(player.token, writing(user, 5)), 400},
        {"not HTTP", "\x16\x03\x01 hello\r\n\r\n", 400},
        {"unknown route", RawClient::Request("POST", "/documents/all", player.token, "{}"), 404},
        {"unknown method", RawClient::Request("DELETE", "/version"), 405},
    };
    for (const auto& [what, request, status] : cases) {
        const RawAnswer answer = Say(request);
        EXPECT_EQ(answer.status, status) << what;
        EXPECT_NE(TextField(answer.Json(), "error"), "") << what;
    }
    EXPECT_EQ(Everything(player), before);
}

TEST_P(BadInput, StalledClientsHoldUpNobody) {
    // Large on purpose: the answer must outlast what the sockets buffer.
    server.Publish("large", std::string(20'000'000, 'x'));  // NOLINT(bugprone-string-constructor)
    std::list<RawClient> stalled;
    for (int i = 0; i < 50; ++i)
        stalled.emplace_back(server.Port()).Send("POST /events HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
    stalled.emplace_back(server.Port()).Send(RawClient::Request("GET", "/large"));
    NewPlayer("7");
}

TEST(Patience, RunsOutOnASilentOrStalledClient) {
    const TestServer server({.patience = std::chrono::milliseconds(50)});
    EXPECT_EQ(RawClient(server.Port()).ReadToEnd(), "");
    EXPECT_EQ(RawClient(server.Port()).Send("POST /events HTTP/1.1\r\nContent-Length: 9\r\n\r\n{").ReadToEnd(), "");
}

}  // namespace
}  // namespace mivo
