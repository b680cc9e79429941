/*
 * Applies a commit inside the caller's transaction and collects what has changed in the account
 * since the commit's `since`. ApplyCommit loads the earlier changes, DecideOnce answers repeats
 * from the writer's receipt, and Decide checks the expected versions, drafts the writes in memory
 * and saves them. CheckForm must have passed the commit before any of this.
 */
#include "server/documents/commit.h"

#include <algorithm>

#include "server/documents/access.h"
#include "server/http/exchange.h"

namespace mivo::server {
namespace {

using namespace protocol;

constexpr std::size_t MaxDocumentsInCommit = 500;

Verdict CheckExpectations(Storage& storage, const Account& account, const Commit& commit) {
    for (const auto& [path, version] : commit.expected) {
        if (!Owns(account, path)) return {Outcome::Refused, "A transaction reads only the player's own documents."};
        if (storage.LoadDocument(account.id, path).version != version) {
            return {Outcome::Conflict, path + " has changed since it was read."};
        }
    }
    return {};
}

/// Works the writes out in memory, so that a refusal of the last leaves no trace of the first.
std::optional<std::string> Draft(Storage& storage, Account& account, const Commit& commit,
                                 std::vector<Document>& drafts) {
    for (const Write& write : commit.writes) {
        auto draft = std::ranges::find(drafts, write.path, &Document::path);
        // A second write to the same path builds on the draft of the first, not on the stored
        // document. Inserting may move the vector's storage, so the returned iterator replaces the
        // old one.
        if (draft == drafts.end()) draft = drafts.insert(draft, storage.LoadDocument(account.id, write.path));
        // Decide has already raised the sequence, so all documents of this commit share one
        // version: 8 when the account stood at 7.
        draft->version = account.sequence;
        const bool applied = Apply(write, draft->fields);
        // Asked before `applied` is looked at, so that a foreign path is refused as foreign,
        // without telling whether it exists.
        if (auto objection = CheckWritten(account, *draft)) return objection;
        if (!applied) return write.path + " does not exist.";
    }
    return std::nullopt;
}

/// Brings `changed` up to date with what it saves.
Verdict Decide(Storage& storage, const Account& account, const Commit& commit, std::vector<Document>& changed) {
    Verdict verdict = CheckExpectations(storage, account, commit);
    // A commit without writes only checks its expectations; the sequence stays as it was.
    if (verdict.outcome != Outcome::Applied || commit.writes.empty()) return verdict;
    Account after = account;
    ++after.sequence;
    std::vector<Document> drafts;
    if (auto objection = Draft(storage, after, commit, drafts)) return {Outcome::Refused, std::move(*objection)};
    // Claimed only once the drafts have all passed, so that a commit refused by them takes no uid.
    if (after.uid != account.uid && !storage.ClaimUid(account.id, after.uid)) {
        return {Outcome::Refused, "The uid belongs to another account."};
    }
    storage.SaveDocuments(after, commit.writer, drafts);
    // The older copies of rewritten documents go, so that the new ones do not appear beside them.
    std::erase_if(changed,
                  [&](const Document& old) { return std::ranges::count(drafts, old.path, &Document::path) > 0; });
    std::ranges::move(drafts, std::back_inserter(changed));
    return verdict;
}

Verdict DecideOnce(Storage& storage, const Account& account, const Commit& commit, std::vector<Document>& changed) {
    const auto receipt = storage.FindReceipt(account.id, commit.writer);
    // With a receipt for number 5, number 6 is decided afresh, 5 gets its stored outcome and 4
    // counts as applied.
    if (receipt && commit.number <= receipt->number) {
        // A writer that has gone on to a later number has had this one's answer, and waits for no other.
        const Outcome outcome = commit.number == receipt->number ? receipt->outcome : Outcome::Applied;
        return {outcome, outcome == Outcome::Applied ? "" : "The commit was turned down when it first came."};
    }
    Verdict verdict = Decide(storage, account, commit, changed);
    // Refusals and conflicts are kept too, so a repeat gets the same outcome even if the documents
    // have changed in between.
    storage.SaveReceipt(account.id, commit.writer, {commit.number, verdict.outcome});
    return verdict;
}

}  // namespace

void CheckForm(const Commit& commit) {
    if (!IsWriterName(commit.writer) || commit.number <= 0) {
        throw Refusal(Status::BadRequest, "A commit needs a writer and a number.");
    }
    // Expectations count as much as writes: 300 writes with 201 expectations make 501, one too
    // many.
    if (commit.writes.size() + commit.expected.size() > MaxDocumentsInCommit) {
        throw Refusal(Status::TooLarge, "The commit touches too many documents.");
    }
    const auto wellFormed = [](const Write& write) { return IsDocumentPath(write.path) && write.fields.is_object(); };
    if (!std::ranges::all_of(commit.writes, wellFormed) ||
        !std::ranges::all_of(commit.expected, IsDocumentPath, &Expectation::path)) {
        throw Refusal(Status::BadRequest, "A path or its fields are malformed.");
    }
}

Hold HoldFor(const Commit& commit) {
    Hold hold{.writer = commit.writer, .since = commit.since};
    for (const Write& write : commit.writes) hold.paths.push_back(write.path);
    for (const Expectation& expected : commit.expected) hold.paths.push_back(expected.path);
    return hold;
}

// All reads come before the first write, so that the writes of many commits can travel together.
Verdict ApplyCommit(Storage& storage, const Account& account, const Commit& commit) {
    std::vector<Document> changed;
    // With the sequence at 8 and `since` at 8 there is nothing newer to load.
    if (account.sequence > commit.since) changed = storage.LoadDocuments(account.id, commit.since);
    Verdict verdict = DecideOnce(storage, account, commit, changed);
    verdict.changed = std::move(changed);
    return verdict;
}

}  // namespace mivo::server
