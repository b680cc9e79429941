// Storage in one SQLite file: for the embedded server, and for a shared one on a single machine.
#include <fmt/format.h>

#include "server/storage/databases.h"
#include "server/storage/sql_storage.h"
#include "server/storage/sqlite_connection.h"

namespace mivo::server {
namespace {

// The ranking index carries the fields, so the top rows cost the same however many lie below them.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, sequence INTEGER NOT NULL DEFAULT 0, uid TEXT UNIQUE) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS identities (
        provider TEXT, name TEXT, password_hash TEXT NOT NULL, account TEXT,
        PRIMARY KEY (provider, name), UNIQUE (account, provider)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS credentials (
        hash TEXT PRIMARY KEY, provider TEXT NOT NULL, name TEXT NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS documents (
        owner TEXT, path TEXT, version INTEGER NOT NULL, rank_stage INTEGER, rank_date TEXT, fields TEXT,
        PRIMARY KEY (owner, path)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS ranking ON documents (rank_stage DESC, rank_date, path, version, fields)
        WHERE rank_stage IS NOT NULL;
    CREATE TABLE IF NOT EXISTS receipts (
        account TEXT, writer TEXT, number INTEGER NOT NULL, outcome INTEGER NOT NULL,
        PRIMARY KEY (account, writer)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS events (
        account TEXT NOT NULL, writer TEXT NOT NULL, number INTEGER NOT NULL, name TEXT NOT NULL,
        parameters TEXT NOT NULL, UNIQUE (account, writer, number));
    COMMIT;
)";

class SqliteStorage : public SqlStorage {
public:
    explicit SqliteStorage(const DatabaseOptions& options)
        : SqlStorage(std::make_unique<SqliteConnection>(options.location, options.syncToDisk)),
          _watcher(options.watcher) {}

    // The lock on the file holds every account.
    void BeginHolding(std::span<const Hold>) override { Sql().Begin(); }

    void Commit() override {
        Sql().Commit();
        for (const Change& change : TakeChanges()) {
            if (_watcher) _watcher(change.account, change.writer);
        }
    }

private:
    const Database::Watcher& _watcher;
};

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(DatabaseOptions options)
        : _options(std::move(options)), _first(_options.location, _options.syncToDisk) {
        _first.RunScript(Schema);
    }

    std::unique_ptr<Storage> Connect() override { return std::make_unique<SqliteStorage>(_options); }
    int ParallelWriters() const override { return 1; }

private:
    DatabaseOptions _options;
    // Kept open: when the last connection closes, SQLite folds its log into the file and has to start a new one.
    SqliteConnection _first;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const DatabaseOptions& options) {
    // Either would give each connection a database of its own.
    if (options.location.empty() || options.location == ":memory:") throw StorageError("the database must be a file");
    try {
        return std::make_unique<SqliteDatabase>(options);
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot open the database {}: {}", options.location, error.what()));
    }
}

}  // namespace mivo::server
