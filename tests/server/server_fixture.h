// Speaks to a real server over a bare socket, one request a connection.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "load/scratch.h"
#include "protocol/layout.h"
#include "protocol/wire.h"
#include "support/raw_client.h"
#include "support/test_server.h"

namespace mivo {

struct RawAnswer {
    explicit RawAnswer(std::string whole) : text(std::move(whole)) {
        const std::size_t blankLine = text.find("\r\n\r\n");
        if (blankLine == std::string::npos) return;
        status = std::stoi(text.substr(9, 3));
        body = text.substr(blankLine + 4);
    }

    protocol::Value Json() const { return protocol::Value::parse(body); }

    std::string text;
    int status = 0;
    std::string body;
};

inline RawAnswer Post(int port, std::string_view route, std::string_view token, const protocol::Value& body) {
    return RawAnswer(
        RawClient(port).Send(RawClient::Request("POST", route, token, protocol::Encode(body))).ReadToEnd());
}

inline protocol::Session NewGuest(int port) {
    return Post(port, protocol::route::Guest, "", protocol::Value::object()).Json();
}

/// Runs a suite of TEST_Ps on each storage.
#define ON_EACH_STORAGE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(load::StorageKind::SQLite, load::StorageKind::PostgreSQL), \
                             [](const auto& each) { return std::string(EnumName(each.param)); })

struct OnStorage : testing::WithParamInterface<load::StorageKind> {
    load::ScratchDatabase database{GetParam()};
};

struct ServerTest : testing::Test {
    explicit ServerTest(const std::string& database = "") : server({.database = database}) {}

    RawAnswer Say(std::string_view bytes) { return RawAnswer(RawClient(server.Port()).Send(bytes).ReadToEnd()); }
    RawAnswer Get(std::string_view path) { return Say(RawClient::Request("GET", path)); }

    RawAnswer Ask(const protocol::Session& who, std::string_view route, const protocol::Value& body) {
        return Post(server.Port(), route, who.token, body);
    }

    RawAnswer Commit(const protocol::Session& who, std::vector<protocol::Write> writes) {
        return Ask(who, protocol::route::Commit, protocol::Commit{"test", ++commits, std::move(writes)});
    }

    /// A guest with a user document.
    protocol::Session NewPlayer(const std::string& uid) {
        protocol::Session session = NewGuest(server.Port());
        const protocol::FieldMap user = {{"uid", uid}, {"userId", session.account}, {"secret", "hush"}};
        EXPECT_EQ(Commit(session, {{.path = protocol::UserPath(session.account), .fields = user}}).status, 200);
        return session;
    }

    std::string Everything(const protocol::Session& of) {
        return protocol::Encode(server.Stored().LoadDocuments(of.account, 0));
    }

    TestServer server;
    std::int64_t commits = 0;
};

struct ServerOnStorage : OnStorage, ServerTest {
    ServerOnStorage() : ServerTest(database.Location()) {}
};

}  // namespace mivo
