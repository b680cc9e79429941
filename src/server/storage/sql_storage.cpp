/*
 * Turns storage operations into SQL on one connection, and rows back into accounts, identities,
 * documents, receipts and events. Reads go through Select to the Read functions, which take
 * columns by position, so a query's column list and its reader must change together. Writes go
 * through Run, or through Select with RETURNING where the caller must learn whether a row was
 * touched. ClaimUid, SaveDocuments and SaveReceipt call WillChange before they write, so that a
 * subclass can drop what it read ahead. Saves gather in _changes until a subclass takes them or
 * Rollback discards them.
 */
#include "server/storage/sql_storage.h"

#include "base/strings.h"
#include "protocol/layout.h"
#include "protocol/wire.h"

namespace mivo::server {
namespace {

using protocol::Document;
using protocol::Timestamp;

// Expiry times are stored and compared as this raw tick count, so changing the tick of Timestamp
// would change the meaning of stored rows.
std::int64_t Count(Timestamp time) {
    return time.time_since_epoch().count();
}

// A NULL column arrives as empty text and becomes JSON null, since empty text would not parse. The
// parser is told not to throw, so malformed text comes back discarded and is reported as a
// StorageError.
protocol::Value ReadJson(const std::string& text) {
    if (text.empty()) return nullptr;
    protocol::Value value = protocol::Value::parse(text, nullptr, false);
    if (value.is_discarded()) throw StorageError("a stored value is not JSON");
    return value;
}

std::vector<Document> ReadDocuments(const SqlRows& rows) {
    std::vector<Document> documents;
    for (const SqlRow& row : rows) documents.push_back(ReadDocument(row));
    return documents;
}

std::optional<Identity> ReadIdentity(const SqlRows& rows) {
    if (rows.empty()) return std::nullopt;
    return Identity{rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
}

// A document that does not exist keeps its row, with its version but NULL fields and ranks, so
// LoadDocuments can still report the deletion. The conflict branch overwrites the ranks as well,
// which takes a deleted document out of the ranking.
void SaveDocument(SqlConnection& sql, const std::string& owner, const Document& document) {
    using Parameter = SqlConnection::Parameter;
    const bool ranked = document.Exists() && document.Collection() == protocol::RankingCollection;
    // Parameters only view their text, so both strings have to live until Run returns.
    const std::string date = protocol::TextField(document.fields, protocol::RankDateKey);
    const std::string fields = protocol::Encode(document.fields);
    sql.Run(
        "INSERT INTO documents VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (owner, path) "
        "DO UPDATE SET version = $3, rank_stage = $4, rank_date = $5, fields = $6",
        {owner, document.path, document.version,
         ranked ? Parameter(protocol::IntField(document.fields, protocol::RankStageKey)) : Parameter(),
         ranked ? Parameter(date) : Parameter(), document.Exists() ? Parameter(fields) : Parameter()});
}

}  // namespace

std::int64_t ReadNumber(const std::string& text) {
    if (const auto number = ParseNumber<std::int64_t>(text)) return *number;
    throw StorageError("a stored value is not a number");
}

Account ReadAccount(std::span<const std::string> columns) {
    return {columns[0], ReadNumber(columns[1]), columns[2]};
}

// SaveReceipt stores the outcome as an integer, so the values of the enum must keep their numbers.
Receipt ReadReceipt(std::span<const std::string> columns) {
    return {ReadNumber(columns[0]), static_cast<protocol::Outcome>(ReadNumber(columns[1]))};
}

Document ReadDocument(std::span<const std::string> columns) {
    return {columns[0], ReadJson(columns[1]), ReadNumber(columns[2])};
}

void SqlStorage::Rollback() {
    // Otherwise the abandoned saves would be announced with those of the next transaction.
    _changes.clear();
    _sql->Rollback();
}

void SqlStorage::AddAccount(const std::string& account) {
    _sql->Run("INSERT INTO accounts (id) VALUES ($1)", {account});
}

void SqlStorage::AddSession(const std::string& tokenHash, const std::string& account) {
    _sql->Run("INSERT INTO sessions VALUES ($1, $2)", {tokenHash, account});
}

// For an unknown token the subquery is NULL, which equals no id, so no row comes back.
std::optional<Account> SqlStorage::FindSession(const std::string& tokenHash) {
    const SqlRows rows = _sql->Select(
        "SELECT id, sequence, uid FROM accounts WHERE id = (SELECT account FROM sessions WHERE token_hash = $1)",
        {tokenHash});
    if (rows.empty()) return std::nullopt;
    return ReadAccount(rows[0]);
}

// When two transactions pass the check at once, the unique index fails the later, and its next try is told false.
bool SqlStorage::ClaimUid(const std::string& account, const std::string& uid) {
    // Claiming the uid the account already has succeeds, because the check passes over its own
    // row. An unknown account gives false, as no row is updated.
    constexpr const char* Claim =
        "UPDATE accounts SET uid = $1 WHERE id = $2 "
        "AND NOT EXISTS (SELECT 1 FROM accounts WHERE uid = $1 AND id <> $2) RETURNING 1";
    WillChange(account);
    return !_sql->Select(Claim, {uid, account}).empty();
}

std::optional<std::string> SqlStorage::FindUidOwner(const std::string& uid) {
    const SqlRows rows = _sql->Select("SELECT id FROM accounts WHERE uid = $1", {uid});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

// RETURNING yields a row only if the insert took place, so a taken provider and name give false
// and keep their password hash. The account in `identity` is ignored: a new identity starts
// unlinked.
bool SqlStorage::AddIdentity(const Identity& identity) {
    constexpr const char* Add = "INSERT INTO identities VALUES ($1, $2, $3, NULL) ON CONFLICT DO NOTHING RETURNING 1";
    return !_sql->Select(Add, {identity.provider, identity.name, identity.passwordHash}).empty();
}

std::optional<Identity> SqlStorage::FindIdentity(const std::string& provider, const std::string& name) {
    return ReadIdentity(_sql->Select("SELECT * FROM identities WHERE provider = $1 AND name = $2", {provider, name}));
}

// False if the identity is unknown, if it is already linked, even to this account, or if the
// account has another identity of the same provider.
bool SqlStorage::LinkIdentity(const Identity& identity, const std::string& account) {
    constexpr const char* Link =
        "UPDATE identities SET account = $1 WHERE provider = $2 AND name = $3 AND coalesce(account, '') = '' "
        "AND NOT EXISTS (SELECT 1 FROM identities WHERE account = $1 AND provider = $2) RETURNING 1";
    return !_sql->Select(Link, {account, identity.provider, identity.name}).empty();
}

// Lapsed credentials are cleared out on each addition. The expiry itself is already too late: one
// that expires at 100 is found at 99, but at 100 FindCredential misses it and this delete removes
// it.
void SqlStorage::AddCredential(const std::string& hash, const Identity& identity, Timestamp now) {
    _sql->Run("DELETE FROM credentials WHERE expires <= $1", {Count(now)});
    _sql->Run("INSERT INTO credentials VALUES ($1, $2, $3, $4)",
              {hash, identity.provider, identity.name, Count(now + protocol::CredentialLife)});
}

// The identity is read afresh, so a link made after the credential was issued shows up in the
// result.
std::optional<Identity> SqlStorage::FindCredential(const std::string& hash, Timestamp now) {
    const SqlRows rows =
        _sql->Select("SELECT provider, name FROM credentials WHERE hash = $1 AND expires > $2", {hash, Count(now)});
    return rows.empty() ? std::nullopt : FindIdentity(rows[0][0], rows[0][1]);
}

// A missing document is not an error: the result then carries the path and is otherwise as
// default-constructed.
Document SqlStorage::LoadDocument(const std::string& owner, const std::string& path) {
    auto found = ReadDocuments(
        _sql->Select("SELECT path, fields, version FROM documents WHERE owner = $1 AND path = $2", {owner, path}));
    return found.empty() ? Document{.path = path} : std::move(found.front());
}

// `since` is exclusive: 5 gives versions 6 and up, deleted documents included.
std::vector<Document> SqlStorage::LoadDocuments(const std::string& owner, std::int64_t since) {
    return ReadDocuments(_sql->Select(
        "SELECT path, fields, version FROM documents WHERE owner = $1 AND version > $2 ORDER BY path", {owner, since}));
}

std::vector<Document> SqlStorage::LoadRanking(int limit) {
    return ReadDocuments(
        _sql->Select("SELECT path, fields, version FROM documents WHERE rank_stage IS NOT NULL "
                     "ORDER BY rank_stage DESC, rank_date, path LIMIT $1",
                     {limit}));
}

// The sequence and the versions are stored as given, so the caller must have advanced them. An
// empty span still writes the sequence and records a change.
void SqlStorage::SaveDocuments(const Account& owner, const std::string& writer, std::span<const Document> documents) {
    WillChange(owner.id);
    for (const Document& document : documents) SaveDocument(*_sql, owner.id, document);
    _sql->Run("UPDATE accounts SET sequence = $1 WHERE id = $2", {owner.sequence, owner.id});
    _changes.push_back({owner.id, writer});
}

std::optional<Receipt> SqlStorage::FindReceipt(const std::string& account, const std::string& writer) {
    const SqlRows rows =
        _sql->Select("SELECT number, outcome FROM receipts WHERE account = $1 AND writer = $2", {account, writer});
    if (rows.empty()) return std::nullopt;
    return ReadReceipt(rows[0]);
}

// Only the latest receipt of each writer in an account is kept.
void SqlStorage::SaveReceipt(const std::string& account, const std::string& writer, Receipt receipt) {
    WillChange(account);
    _sql->Run(
        "INSERT INTO receipts VALUES ($1, $2, $3, $4) ON CONFLICT (account, writer) "
        "DO UPDATE SET number = $3, outcome = $4",
        {account, writer, receipt.number, static_cast<int>(receipt.outcome)});
}

// An event that is already stored is skipped, so a batch sent twice adds nothing the second time.
void SqlStorage::AddEvents(const std::string& account, const protocol::EventBatch& batch) {
    for (const protocol::Event& event : batch.events) {
        _sql->Run(
            "INSERT INTO events (account, writer, number, name, parameters) VALUES ($1, $2, $3, $4, $5) "
            "ON CONFLICT DO NOTHING",
            {account, batch.writer, event.number, event.name, protocol::Encode(event.parameters)});
    }
}

std::vector<protocol::Event> SqlStorage::LoadEvents(const std::string& account) {
    std::vector<protocol::Event> events;
    for (const SqlRow& row :
         _sql->Select("SELECT number, name, parameters FROM events WHERE account = $1 ORDER BY rowid", {account})) {
        events.push_back({.number = ReadNumber(row[0]), .name = row[1]});
        ReadJson(row[2]).get_to(events.back().parameters);
    }
    return events;
}

}  // namespace mivo::server
