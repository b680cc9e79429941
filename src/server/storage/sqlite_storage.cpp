// Storage in one SQLite file: for the embedded server, and for a shared one on a single machine.
#include <fmt/format.h>

#include "protocol/layout.h"
#include "protocol/wire.h"
#include "server/storage/sqlite_connection.h"
#include "server/storage/storage.h"

namespace mivo::server {
namespace {

using protocol::Document;
using protocol::Timestamp;
using Parameter = SqliteConnection::Parameter;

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

// Both the expiry written by AddCredential and the time it is compared with go through here, so
// they share one unit.
std::int64_t Count(Timestamp time) {
    return time.time_since_epoch().count();
}

// SaveDocument writes NULL for the fields of a deleted document; read back as empty text, that
// becomes JSON null and not a parse error.
protocol::Value ReadJson(const std::string& text) {
    if (text.empty()) return nullptr;
    protocol::Value value = protocol::Value::parse(text, nullptr, false);
    if (value.is_discarded()) throw StorageError("a stored value is not JSON");
    return value;
}

// Expects path, fields and version in this order, so each query that feeds it must select them so.
// The rows are taken by value and are finished with when this returns.
std::vector<Document> ReadDocuments(SqliteRows rows) {
    std::vector<Document> documents;
    while (rows.Next()) documents.push_back({rows.Text(0), ReadJson(rows.Text(1)), rows.Number(2)});
    return documents;
}

// Reads the columns in table order: provider, name, password hash, account. Both callers select
// whole rows of identities, so a column added in the middle of that table would shift them.
std::optional<Identity> ReadIdentity(SqliteRows rows) {
    if (!rows.Next()) return std::nullopt;
    return Identity{rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3)};
}

// One connection with its own transaction. Writes between Begin and Commit are noted in _changed
// when they save documents, and the watcher hears of them once they are committed.
class SqliteStorage : public Storage {
public:
    // SQLite keeps the synchronous setting per connection, not in the file, so each storage has to
    // set it. With OFF, commits do not wait for the disk, and a power loss can cost data.
    explicit SqliteStorage(const DatabaseOptions& options) : _sql(options.location), _watcher(options.watcher) {
        _sql.RunScript(options.syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    }

    // Can be run on a file that already has the tables, since each statement creates only what is
    // missing. The journal mode is set ahead of BEGIN because SQLite cannot switch to WAL inside a
    // transaction.
    void MakeSchema() { _sql.RunScript(Schema); }

    // IMMEDIATE locks the whole file, and with it every account.
    void Begin() override { _sql.Run("BEGIN IMMEDIATE"); }

    // The watcher is called after COMMIT, so whoever it wakes can already read the new documents.
    // If COMMIT throws, nobody is told and the list stays until Rollback clears it.
    void Commit() override {
        _sql.Run("COMMIT");
        // The list is emptied before the first call, so a watcher that throws leaves nothing
        // behind to be announced by a later commit.
        for (const auto& [account, writer] : std::exchange(_changed, {})) {
            if (_watcher) _watcher(account, writer);
        }
    }

    void Rollback() override {
        // What was saved in this transaction never happened for other readers, so it must not be
        // announced.
        _changed.clear();
        _sql.Rollback();
    }

    void AddAccount(const std::string& account) override {
        _sql.Run("INSERT INTO accounts (id) VALUES (?)", {account});
    }

    void AddSession(const std::string& tokenHash, const std::string& account) override {
        _sql.Run("INSERT INTO sessions VALUES (?, ?)", {tokenHash, account});
    }

    // The join yields a row only if both the session and its account exist; otherwise there is no
    // session.
    std::optional<Account> FindSession(const std::string& tokenHash) override {
        auto rows = _sql.Select(
            "SELECT id, sequence, uid FROM sessions JOIN accounts ON id = account WHERE token_hash = ?", {tokenHash});
        if (!rows.Next()) return std::nullopt;
        return Account{rows.Text(0), rows.Number(1), rows.Text(2)};
    }

    // The uid column is unique, so OR IGNORE leaves the row alone when another account has the
    // uid. If b holds 7 and a asks for it, nothing is updated and the answer is false; an unknown
    // account gives false as well.
    bool ClaimUid(const std::string& account, const std::string& uid) override {
        return _sql.Run("UPDATE OR IGNORE accounts SET uid = ? WHERE id = ?", {uid, account}) == 1;
    }

    std::optional<std::string> FindUidOwner(const std::string& uid) override {
        auto rows = _sql.Select("SELECT id FROM accounts WHERE uid = ?", {uid});
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    // An identity whose provider and name are taken is ignored, which gives false and leaves the
    // stored password hash as it was. The new row has no account until LinkIdentity sets one.
    bool AddIdentity(const Identity& identity) override {
        return _sql.Run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?, NULL)",
                        {identity.provider, identity.name, identity.passwordHash}) == 1;
    }

    std::optional<Identity> FindIdentity(const std::string& provider, const std::string& name) override {
        return ReadIdentity(_sql.Select("SELECT * FROM identities WHERE provider = ? AND name = ?", {provider, name}));
    }

    // Two rules meet here: the WHERE clause passes over an identity that is already linked, and
    // the unique key on account and provider makes OR IGNORE skip a second identity of one
    // provider for the same account. Either way the result is false.
    bool LinkIdentity(const Identity& identity, const std::string& account) override {
        return _sql.Run(
                   "UPDATE OR IGNORE identities SET account = ? WHERE provider = ? AND name = ? AND account IS NULL",
                   {account, identity.provider, identity.name}) == 1;
    }

    // The delete keeps lapsed rows from piling up. It uses <= where FindCredential uses >, so a
    // row is either still valid or due for removal: with expiry 100, time 99 finds it and time 100
    // removes it.
    void AddCredential(const std::string& hash, const Identity& identity, Timestamp now) override {
        _sql.Run("DELETE FROM credentials WHERE expires <= ?", {Count(now)});
        _sql.Run("INSERT INTO credentials VALUES (?, ?, ?, ?)",
                 {hash, identity.provider, identity.name, Count(now + protocol::CredentialLife)});
    }

    // Selects identities.* and not *, because ReadIdentity counts on the columns of that table
    // alone.
    std::optional<Identity> FindCredential(const std::string& hash, Timestamp now) override {
        return ReadIdentity(
            _sql.Select("SELECT identities.* FROM credentials JOIN identities USING (provider, name) WHERE hash = ? "
                        "AND expires > ?",
                        {hash, Count(now)}));
    }

    // Owner and path are the primary key, so there is at most one row. Without one, the result is
    // a document with just its path set.
    Document LoadDocument(const std::string& owner, const std::string& path) override {
        auto found = ReadDocuments(
            _sql.Select("SELECT path, fields, version FROM documents WHERE owner = ? AND path = ?", {owner, path}));
        return found.empty() ? Document{.path = path} : std::move(found.front());
    }

    // Returns what changed after `since`, which is itself left out: 5 gives versions 6 and up.
    // Deleted documents come too, with null fields. The query sets no order.
    std::vector<Document> LoadDocuments(const std::string& owner, std::int64_t since) override {
        return ReadDocuments(
            _sql.Select("SELECT path, fields, version FROM documents WHERE owner = ? AND version > ?", {owner, since}));
    }

    // INDEXED BY makes the statement fail if the ranking index cannot serve it, rather than fall
    // back to a scan. The condition, the order and the selected columns therefore have to stay in
    // step with that index.
    std::vector<Document> LoadRanking(int limit) override {
        return ReadDocuments(
            _sql.Select("SELECT path, fields, version FROM documents INDEXED BY ranking WHERE rank_stage IS NOT NULL "
                        "ORDER BY rank_stage DESC, rank_date, path LIMIT ?",
                        {limit}));
    }

    // The caller sets the versions and the new sequence beforehand; they are stored as they come.
    // Each call notes one change, even for an empty span.
    void SaveDocuments(const Account& owner, const std::string& writer, std::span<const Document> documents) override {
        for (const Document& document : documents) SaveDocument(owner.id, document);
        _sql.Run("UPDATE accounts SET sequence = ? WHERE id = ?", {owner.sequence, owner.id});
        _changed.emplace_back(owner.id, writer);
    }

    std::optional<Receipt> FindReceipt(const std::string& account, const std::string& writer) override {
        auto rows =
            _sql.Select("SELECT number, outcome FROM receipts WHERE account = ? AND writer = ?", {account, writer});
        if (!rows.Next()) return std::nullopt;
        return Receipt{rows.Number(0), static_cast<protocol::Outcome>(rows.Number(1))};
    }

    // REPLACE removes the row with the same account and writer, so after receipts 4 and 5 only 5
    // is left.
    void SaveReceipt(const std::string& account, const std::string& writer, Receipt receipt) override {
        _sql.Run("REPLACE INTO receipts VALUES (?, ?, ?, ?)",
                 {account, writer, receipt.number, static_cast<int>(receipt.outcome)});
    }

    // Account, writer and number are unique together, so events that were sent before are skipped:
    // with 1 to 3 stored, a batch of 2 to 4 adds only 4.
    void AddEvents(const std::string& account, const protocol::EventBatch& batch) override {
        for (const protocol::Event& event : batch.events) {
            _sql.Run("INSERT OR IGNORE INTO events VALUES (?, ?, ?, ?, ?)",
                     {account, batch.writer, event.number, event.name, protocol::Encode(event.parameters)});
        }
    }

    // Unlike the other tables, events keeps its rowid, which gives the order in which events were
    // stored. Numbers would not do, as each writer counts its own.
    std::vector<protocol::Event> LoadEvents(const std::string& account) override {
        auto rows =
            _sql.Select("SELECT number, name, parameters FROM events WHERE account = ? ORDER BY rowid", {account});
        std::vector<protocol::Event> events;
        while (rows.Next()) {
            events.push_back({.number = rows.Number(0), .name = rows.Text(1)});
            // The event is already in the list, so its parameters are filled in place.
            ReadJson(rows.Text(2)).get_to(events.back().parameters);
        }
        return events;
    }

private:
    // The row is replaced as a whole. A deleted document at version 8 leaves its path, an 8 and
    // three NULLs, which removes it from the ranking index but lets LoadDocuments since 7 report
    // it.
    void SaveDocument(const std::string& owner, const Document& document) {
        const bool ranked = document.Exists() && document.Collection() == protocol::RankingCollection;
        const std::string date = protocol::TextField(document.fields, protocol::RankDateKey);
        // A named string, because the parameter made from it may only view the text.
        const std::string fields = protocol::Encode(document.fields);
        _sql.Run("REPLACE INTO documents VALUES (?, ?, ?, ?, ?, ?)",
                 {owner, document.path, document.version,
                  ranked ? Parameter(protocol::IntField(document.fields, protocol::RankStageKey)) : Parameter(),
                  ranked ? Parameter(date) : Parameter(), document.Exists() ? Parameter(fields) : Parameter()});
    }

    SqliteConnection _sql;
    // Refers to the watcher inside the options given to the constructor, so those options must
    // outlive this storage.
    const Database::Watcher& _watcher;
    std::vector<std::pair<std::string, std::string>> _changed;
};

// Owns the options that its storages refer to, so it has to outlive each storage that Connect
// returns.
class SqliteDatabase : public Database {
public:
    // _first is built from the member, as the parameter has been moved from by then. This works
    // because _options is declared before it.
    explicit SqliteDatabase(DatabaseOptions options) : _options(std::move(options)), _first(_options) {
        _first.MakeSchema();
    }

    std::unique_ptr<Storage> Connect() override { return std::make_unique<SqliteStorage>(_options); }
    // SQLite lets one connection write at a time, so more writers would only wait for each other
    // in Begin.
    int ParallelWriters() const override { return 1; }

private:
    DatabaseOptions _options;
    // Kept open: when the last connection closes, SQLite folds its log into the file and has to start a new one.
    SqliteStorage _first;
};

}  // namespace

std::unique_ptr<Database> OpenDatabase(DatabaseOptions options) {
    // Copied because the options are moved away below, while the error message still needs the
    // location.
    const std::string location = options.location;
    // Either would give each connection a database of its own.
    if (location.empty() || location == ":memory:") throw StorageError("the database must be a file");
    // Opening the file and making the schema both happen in this constructor, so a failure of
    // either is reported with the location.
    try {
        return std::make_unique<SqliteDatabase>(std::move(options));
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot open the database {}: {}", location, error.what()));
    }
}

}  // namespace mivo::server
