// Durable game results a second through the server, and the same documents written straight into the database.
#include <fmt/format.h>

#include <future>

#include "base/codecs.h"
#include "base/random.h"
#include "load/bench/figures.h"
#include "load/crowd.h"
#include "load/game_result.h"
#include "protocol/layout.h"
#include "protocol/wire.h"

namespace mivo::load {
namespace {

using server::SqlConnection;

// Divides evenly among the connections used below: 16 players for each of 32, 128 for each of 4,
// or all 512 for one.
constexpr int Players = 512;
// The contestants take turns and each keeps its best, so that a busy moment of the machine does not decide.
constexpr int Rounds = 3;
constexpr Seconds Turn{1.5};

/// Encoded beforehand: the bare database is spared all but its own work.
struct Row {
    std::string owner;
    std::string path;
    std::string fields;
};
using BareCommit = std::vector<Row>;

// Ordered by step and then by player: with 16 players, the second commit of player 3 is at 1 * 16
// + 3 = 19. An account thus returns only after all the others had their turn.
std::vector<BareCommit> CommitsOfNewPlayers(int players) {
    std::vector<BareCommit> commits(players * CommitsInResult);
    for (int player = 0; player < players; ++player) {
        // New accounts on each call, so that no two connections write the same rows and wait for
        // each other.
        const std::string account = ToHex(SecureRandomBytes(14));
        for (int step = 0; step < CommitsInResult; ++step) {
            for (const protocol::Write& write : WritesOfCommit(account, step + 1))
                commits[step * players + player].push_back({account, write.path, protocol::Encode(write.fields)});
        }
    }
    return commits;
}

// The stage serves as the version too. Only rows of the ranking get a rank stage and a clear date.
void Store(SqlConnection& sql, const Row& row, std::int64_t stage) {
    using Parameter = SqlConnection::Parameter;
    const bool ranked = row.path.starts_with(protocol::RankingCollection);
    sql.Run(
        "INSERT INTO documents VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (owner, path) "
        "DO UPDATE SET version = $3, rank_stage = $4, fields = $6",
        {row.owner, row.path, stage, ranked ? Parameter(stage) : Parameter(),
         ranked ? Parameter("20270101000000") : Parameter(), row.fields});
}

double WriteForATurn(SqlConnection& sql, const std::vector<BareCommit>& commits, int inTransaction) {
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    // The clock is read between transactions only. The last one may overrun the turn, but its
    // whole time is counted along with its commits.
    for (; tally.time < Turn; tally.time = std::chrono::steady_clock::now() - start) {
        // Not Begin, which waits for its answer: this way a transaction is one round trip.
        sql.Run("BEGIN");
        for (int i = 0; i < inTransaction; ++i, ++tally.commits) {
            // Past its end the list starts again with the next stage, so that rows are then
            // updated, not inserted. In a list of 48, commit 49 is entry 1 at stage 1.
            for (const Row& row : commits[tally.commits % commits.size()])
                Store(sql, row, tally.commits / std::ssize(commits));
        }
        sql.Commit();
    }
    return tally.ResultsPerSecond();
}

double BareResultsPerSecond(const ScratchDatabase& database, int connections, int inTransaction) {
    std::vector<std::unique_ptr<SqlConnection>> opened(connections);
    // All are opened before the first writer starts, so that connecting costs no writer any of its
    // time.
    for (auto& sql : opened) sql = ConnectBare(database);
    std::vector<std::future<double>> writers;
    writers.reserve(opened.size());
    for (auto& sql : opened) {
        // The commits are an argument, and so are encoded here, before the writer's thread and its
        // clock start.
        writers.push_back(std::async(std::launch::async, WriteForATurn, std::ref(*sql),
                                     CommitsOfNewPlayers(Players / connections), inTransaction));
    }
    double sum = 0;
    // Each rate is over that writer's own time. An exception in a writer comes out of its `get`.
    for (auto& writer : writers) sum += writer.get();
    return sum;
}

}  // namespace

Figures MeasureResults(StorageKind kind) {
    const ScratchDatabase database(kind);
    ScratchServer server(database);
    Crowd crowd({server.Port()});
    crowd.Join(Players, false);
    // SQLite lets one connection write at a time, so more of them would only queue.
    const bool oneWriter = kind == StorageKind::SQLite;
    double served = 0, bare = 0, grouped = 0;
    for (int round = 0; round < Rounds; ++round) {
        // A pace of zero: each player sends its next commit as soon as the last is answered.
        served = std::max(served, crowd.Play(Players, Turn, Seconds::zero()).ResultsPerSecond());
        bare = std::max(bare, BareResultsPerSecond(database, oneWriter ? 1 : 32, 1));
        grouped = std::max(grouped, BareResultsPerSecond(database, oneWriter ? 1 : 4, 128));
    }
    // Speed counts only if the saves are there. The bare rows belong to other accounts and do not
    // disturb this check.
    if (crowd.CountDamagedSaves(Players) > 0) throw std::runtime_error("an acknowledged result was not stored");
    const auto beside = [&](double reference) { return fmt::format("{:.0f} ({:.2f} x)", served, served / reference); };
    return {{"Durable game results a second", beside(bare), fmt::format("{:.0f} bare, a transaction a commit", bare),
             "at least 0.5 x", served >= bare / 2},
            {"The same, beside a bulk load", beside(grouped),
             fmt::format("{:.0f} bare, 128 commits a transaction", grouped)}};
}

}  // namespace mivo::load
