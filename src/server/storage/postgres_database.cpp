// Storage in PostgreSQL, which any number of servers may share.
#include <fmt/format.h>

#include "base/strings.h"
#include "server/storage/databases.h"
#include "server/storage/postgres_news.h"
#include "server/storage/postgres_storage.h"

namespace mivo::server {
namespace {

constexpr int Writers = 4;

// Keys compare byte by byte, as in SQLite. The tables that are rewritten all the time keep room in each page, so that a
// new version of a row lies beside the old and no index has to change.
constexpr const char* Schema = R"(
    CREATE TABLE accounts (id {key} PRIMARY KEY, sequence BIGINT NOT NULL DEFAULT 0, uid {key} UNIQUE)
        WITH (fillfactor = 70);
    CREATE TABLE sessions (token_hash {key} PRIMARY KEY, account {key} NOT NULL);
    CREATE TABLE identities (
        provider {key}, name {key}, password_hash TEXT NOT NULL, account {key},
        PRIMARY KEY (provider, name), UNIQUE (account, provider));
    CREATE TABLE credentials (
        hash {key} PRIMARY KEY, provider {key} NOT NULL, name {key} NOT NULL, expires BIGINT NOT NULL);
    CREATE INDEX expiry ON credentials (expires);
    CREATE TABLE documents (
        owner {key}, path {key}, version BIGINT NOT NULL, rank_stage INTEGER, rank_date {key}, fields TEXT,
        PRIMARY KEY (owner, path)) WITH (fillfactor = 70);
    CREATE INDEX ranking ON documents (rank_stage DESC, rank_date, path) WHERE rank_stage IS NOT NULL;
    CREATE TABLE receipts (
        account {key}, writer {key}, number BIGINT NOT NULL, outcome INTEGER NOT NULL,
        PRIMARY KEY (account, writer)) WITH (fillfactor = 70);
    CREATE TABLE events (
        account {key}, writer {key}, number BIGINT, name TEXT NOT NULL, parameters TEXT NOT NULL,
        rowid BIGINT GENERATED ALWAYS AS IDENTITY, PRIMARY KEY (account, writer, number));
)";

/// Of servers that start together one makes it while the others wait; a later one locks no table.
void MakeSchema(PostgresConnection sql) {
    sql.Begin();
    sql.Select("SELECT pg_advisory_xact_lock(hashtext('mivo schema'))");
    if (sql.Select("SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'ranking'").empty())
        sql.RunScript(ReplaceAll(Schema, "{key}", R"(TEXT COLLATE "C")").c_str());
    sql.Commit();
}

class PostgresDatabase : public Database {
public:
    explicit PostgresDatabase(DatabaseOptions options) : _options(std::move(options)) {
        // Always durable: servers that outlive a crash of the database would not make it again.
        MakeSchema(PostgresConnection(_options.location, true));
        if (_options.watcher) _news.emplace(_options);
    }

    std::unique_ptr<Storage> Connect() override { return std::make_unique<PostgresStorage>(_options); }
    int ParallelWriters() const override { return Writers; }

private:
    DatabaseOptions _options;
    std::optional<PostgresNews> _news;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const DatabaseOptions& options) {
    try {
        return std::make_unique<PostgresDatabase>(options);
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot open the database: {}", error.what()));
    }
}

}  // namespace mivo::server
