/*
 * Answers the look-ups of a transaction from memory where it can. BeginHolding locks the accounts
 * behind the holds' session tokens, then reads their accounts, receipts and documents in one
 * query, which Keep files by account. The Find and Load methods answer from there if the hold
 * covered the question, and otherwise ask the database through SqlStorage. Commit and Rollback
 * forget it all, as it holds true only under the locks.
 */
#include "server/storage/postgres_storage.h"

#include <algorithm>

#include "protocol/wire.h"
#include "server/storage/postgres_news.h"

namespace mivo::server {
namespace {

using protocol::Document;

// All at once and in one order, so that two transactions never each hold an account that the other waits for.
constexpr const char* Lock = R"(
    SELECT 1 FROM accounts WHERE id = ANY (ARRAY (
        SELECT (SELECT account FROM sessions WHERE token_hash = hash) FROM json_to_recordset($1) AS holds (hash TEXT)))
    ORDER BY id FOR UPDATE
)";

// A statement of its own, to see what was committed while Lock waited. LIMIT and OFFSET keep the planner from
// turning the look-ups into joins.
constexpr const char* Read = R"(
    SELECT place, id, sequence, uid, number, outcome, path, fields, version
    FROM json_to_recordset($1) AS holds (place INTEGER, hash TEXT, writer TEXT, since BIGINT, paths TEXT[])
    CROSS JOIN LATERAL (
        SELECT * FROM accounts WHERE id = (SELECT account FROM sessions WHERE token_hash = hash) LIMIT 1) AS account
    LEFT JOIN LATERAL (
        SELECT * FROM receipts WHERE receipts.account = id AND writer = holds.writer LIMIT 1) AS receipt ON true
    LEFT JOIN LATERAL (
        SELECT * FROM documents WHERE owner = id AND (version > since OR path = ANY (paths)) OFFSET 0) AS document ON true
    ORDER BY place, path
)";

std::string AsJson(std::span<const Hold> holds) {
    protocol::Value list;
    for (const Hold& hold : holds) {
        // The size before the push is the hold's own index, from 0, by which BeginHolding finds
        // the hold of each row again.
        list.push_back({{"place", list.size()},
                        {"hash", hold.tokenHash},
                        {"writer", hold.writer},
                        {"since", hold.since},
                        {"paths", hold.paths}});
    }
    return protocol::Encode(list);
}

}  // namespace

PostgresStorage::PostgresStorage(const DatabaseOptions& options)
    : SqlStorage(std::make_unique<PostgresConnection>(options.location, options.syncToDisk)) {}

void PostgresStorage::BeginHolding(std::span<const Hold> holds) {
    Sql().Begin();
    if (holds.empty()) return;
    const std::string asked = AsJson(holds);
    // Only sent, not waited for: the Select that follows settles both. The order matters, as Read
    // must see the accounts already locked.
    Sql().Run(Lock, {asked});
    const Hold* last = nullptr;
    // Rows come ordered by place, so those of one hold are adjacent and a new hold marks its first
    // row. If holds 0 and 1 share an account, the first row of place 1 drops what place 0 had
    // kept. A token without a session yields no row.
    for (const SqlRow& row : Sql().Select(Read, {asked})) {
        const Hold& hold = holds[ReadNumber(row[0])];
        // Of two holds on one account the later is kept, and the earlier's job asks the database.
        if (std::exchange(last, &hold) != &hold) _readAhead.erase(row[1]);
        Keep(hold, row);
    }
}

void PostgresStorage::Commit() {
    // Comes first, so that nothing read ahead survives even when announcing or committing throws.
    Forget();
    Announce(Sql(), TakeChanges());
    Sql().Commit();
}

void PostgresStorage::Rollback() {
    Forget();
    SqlStorage::Rollback();
}

std::optional<Account> PostgresStorage::FindSession(const std::string& tokenHash) {
    const auto session = _accountOfSession.find(tokenHash);
    const ReadAhead* known = session == _accountOfSession.end() ? nullptr : ReadAheadOf(session->second);
    return known ? known->account : SqlStorage::FindSession(tokenHash);
}

std::optional<Receipt> PostgresStorage::FindReceipt(const std::string& account, const std::string& writer) {
    const ReadAhead* known = ReadAheadOf(account);
    // The receipt read belongs to the writer of the hold. For that writer an empty one is an
    // answer too: there is none.
    return known && known->asked.writer == writer ? known->receipt : SqlStorage::FindReceipt(account, writer);
}

Document PostgresStorage::LoadDocument(const std::string& owner, const std::string& path) {
    const ReadAhead* known = ReadAheadOf(owner);
    // Only a path that the hold named can be answered here. For another, its absence from the list
    // may just mean that its version was not above the hold's since.
    if (!known || std::ranges::count(known->asked.paths, path) == 0) return SqlStorage::LoadDocument(owner, path);
    const auto found = std::ranges::find(known->documents, path, &Document::path);
    // The path was asked for and no row came, so the document does not exist yet and a blank one
    // stands for it.
    return found == known->documents.end() ? Document{.path = path} : *found;
}

std::vector<Document> PostgresStorage::LoadDocuments(const std::string& owner, std::int64_t since) {
    const ReadAhead* known = ReadAheadOf(owner);
    // The hold read the versions above its own since. If that was 10, a question from 12 is
    // answered by filtering, but one from 8 would miss versions 9 and 10.
    if (!known || since < known->asked.since) return SqlStorage::LoadDocuments(owner, since);
    std::vector<Document> changed;
    std::ranges::copy_if(known->documents, std::back_inserter(changed),
                         [&](const Document& document) { return document.version > since; });
    return changed;
}

// Takes one row of Read: the place, three columns of the account from 1, two of the receipt from 4
// and three of the document from 6. The joins repeat account and receipt beside each document, so
// only the first row stores them. A NULL arrives as an empty string, which is how a missing
// receipt or document shows.
void PostgresStorage::Keep(const Hold& hold, std::span<const std::string> row) {
    const auto [entry, isNew] = _readAhead.try_emplace(row[1]);
    ReadAhead& known = entry->second;
    if (isNew) {
        _accountOfSession[hold.tokenHash] = row[1];
        known = {.asked = hold, .account = ReadAccount(row.subspan(1))};
        if (!row[4].empty()) known.receipt = ReadReceipt(row.subspan(4));
    }
    if (!row[6].empty()) known.documents.push_back(ReadDocument(row.subspan(6)));
}

const PostgresStorage::ReadAhead* PostgresStorage::ReadAheadOf(const std::string& account) const {
    const auto found = _readAhead.find(account);
    return found == _readAhead.end() ? nullptr : &found->second;
}

void PostgresStorage::Forget() {
    _accountOfSession.clear();
    _readAhead.clear();
}

}  // namespace mivo::server
