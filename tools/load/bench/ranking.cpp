// The top of the ranking, asked of a server with few rows and of one with many.
#include <fmt/format.h>

#include "load/bench/figures.h"
#include "load/network.h"
#include "protocol/layout.h"
#include "protocol/messages.h"
#include "protocol/wire.h"

namespace mivo::load {
namespace {

using namespace protocol;

// An odd number, so that the median is one measured time: place 50, with 50 on either side.
constexpr int Questions = 101;

// The best players lie scattered all over the table, as they would.
constexpr const char* Fill = R"(
    WITH RECURSIVE players (uid) AS (
        SELECT CAST(10000000 AS BIGINT) UNION ALL SELECT uid + 1 FROM players WHERE uid < 9999999 + CAST($1 AS BIGINT)),
    ranks AS (SELECT uid, 100 + uid * 7919 % 887 AS stage, CAST(20270100000000 + uid AS TEXT) AS cleared FROM players)
    INSERT INTO documents SELECT 'account' || uid, 'ranking/' || uid, 1, stage, cleared,
        '{"clearDate":"' || cleared || '","lastClearStageKey":' || stage ||
        ',"profilePhoto":"profile_photo_01","uid":"' || uid || '","userNickName":"Player"}'
    FROM ranks
)";

class Ranking {
public:
    // The server already runs when this body starts, since the members are made first. The rows go
    // straight into its database, past the server.
    Ranking(StorageKind kind, int rows) : _database(kind) {
        const auto sql = ConnectBare(_database);
        // A negative size counts in KiB, so this connection may cache about 500 MB while it fills
        // the table.
        if (kind == StorageKind::SQLite) sql->RunScript("PRAGMA cache_size = -500000");
        // With 10,000 rows the uids run from 10000000 to 10009999, and the stages lie between 100
        // and 986.
        sql->Select(Fill, {rows});
        _token = Value::parse(Ask(route::Guest, "{}")).get<Session>().token;
    }

    void TimeOneQuestion() {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = Ask(route::Query, Encode(RankingQuery()));
        // Taken before the answer is parsed, so that only the question and its way there and back
        // count.
        _times.push_back(std::chrono::steady_clock::now() - start);
        // A short answer would be cheaper to give, and its time worth nothing here.
        if (Value::parse(answer).at("documents").size() != MaxQueryLimit) throw std::runtime_error("rows are missing");
    }

    double MedianMilliseconds() {
        std::ranges::sort(_times);
        return _times[_times.size() / 2].count() * 1000;
    }

private:
    // Turns the callback into a plain call by running the network until the answer is in. The
    // token is still empty for the first question, which fetches it.
    std::string Ask(std::string_view route, std::string_view question) {
        std::optional<std::string> answer;
        _line.Post(route, _token, question, [&](int, const std::string& body) { answer = body; });
        if (!_network.RunUntil([&] { return answer.has_value(); }, Seconds(20)))
            throw std::runtime_error("the server does not answer");
        return *answer;
    }

    // The order matters: the server needs the database, and the network needs the server's port.
    // Destruction runs backwards, so the server goes before its database.
    ScratchDatabase _database;
    ScratchServer _server{_database};
    Network _network{{_server.Port()}};
    Line& _line = _network.NewLine();
    std::string _token;
    std::vector<Seconds> _times;
};

}  // namespace

Figures MeasureRanking(StorageKind kind) {
    Ranking large(kind, 1'000'000);
    Ranking small(kind, 10'000);
    // Asked in turn, so that a busy moment of the machine falls on both sizes alike.
    for (int i = 0; i < Questions; ++i) {
        small.TimeOneQuestion();
        large.TimeOneQuestion();
    }
    const double ratio = large.MedianMilliseconds() / small.MedianMilliseconds();
    return {{"The top 1000 among 1,000,000 rows",
             fmt::format("{:.2f} ms ({:.2f} x)", large.MedianMilliseconds(), ratio),
             fmt::format("{:.2f} ms among 10,000", small.MedianMilliseconds()), "at most 1.5 x", ratio <= 1.5}};
}

}  // namespace mivo::load
