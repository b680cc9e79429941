/*
 * Answers gets and queries for one account. Malformed and forbidden requests end in a Refusal
 * before any document is loaded; the account's own documents, the ranking and the users collection
 * are each handled in their own way.
 */
#include "server/documents/reads.h"

#include "protocol/layout.h"
#include "server/documents/access.h"
#include "server/http/exchange.h"

namespace mivo::server {
namespace {

using namespace protocol;

constexpr const char* NotYours = "A player reads only their own documents and the ranking.";

std::vector<Document> QueryRanking(Storage& storage, const Query& query) {
    // Only the order of RankingQuery is served, and without conditions; the limit alone is the
    // caller's choice.
    if (!query.where.empty() || query.orderBy != RankingQuery().orderBy) {
        throw Refusal(Status::BadRequest, "The ranking has no index for that query.");
    }
    return storage.LoadRanking(query.limit);
}

std::vector<Document> QueryUsers(Storage& storage, const Account& account, const Query& query) {
    if (query.where.size() != 1 || !query.where[0].equals.is_string()) throw Refusal(Status::Forbidden, NotYours);
    const auto& [field, equals] = query.where[0];
    if (field == UidKey) {
        // One blank document says "taken", and nothing of by whom.
        if (!storage.FindUidOwner(equals.get<std::string>())) return {};
        return {Document{.fields = FieldMap::object()}};
    }
    // The other question allowed is for the account's own id, which can only lead to its own
    // document.
    if (field != AccountKey || equals != account.id) throw Refusal(Status::Forbidden, NotYours);
    return Select(query, {storage.LoadDocument(account.id, UserPath(account.id))});
}

}  // namespace

Document GetDocument(Storage& storage, const Account& account, const std::string& path) {
    if (!IsDocumentPath(path)) throw Refusal(Status::BadRequest, "That is not the path of a document.");
    if (IsUnderUser(account, path)) return storage.LoadDocument(account.id, path);
    // Returned as it is when nobody has claimed the uid: a document with nothing but its path, and
    // no error.
    Document row{.path = path};
    if (row.Collection() != RankingCollection) throw Refusal(Status::Forbidden, NotYours);
    // Documents are loaded by account, so the uid in the path must first be turned into the
    // account that owns it.
    const auto owner = storage.FindUidOwner(std::string(row.Id()));
    return owner ? storage.LoadDocument(*owner, path) : row;
}

std::vector<Document> RunQuery(Storage& storage, const Account& account, const Query& query) {
    if (!IsCollectionPath(query.collection)) throw Refusal(Status::BadRequest, "That is not the path of a collection.");
    if (query.limit < 1 || query.limit > MaxQueryLimit) throw Refusal(Status::BadRequest, "A limit is from 1 to 1000.");
    // The ranking and the users collection would fail the test for the player's own path, so they
    // are handled before it.
    if (query.collection == RankingCollection) return QueryRanking(storage, query);
    if (query.collection == UsersCollection) return QueryUsers(storage, account, query);
    if (!IsUnderUser(account, query.collection)) throw Refusal(Status::Forbidden, NotYours);
    // Loads the account's documents from version 0 on, whatever the collection, and leaves it to
    // Select to narrow them in memory.
    return Select(query, storage.LoadDocuments(account.id, 0));
}

}  // namespace mivo::server
