// What callers ask of the client. document_queue.cpp takes it to the server.
#include "services/cloud/document_client.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "protocol/wire.h"

namespace mivo {
namespace {

namespace route = protocol::route;

// Leaves room for the sequence number that is added on sending.
constexpr std::size_t MaxCommitBytes = protocol::MaxRequestBytes - 64;

}  // namespace

// A player may be signed in already, so the account is opened here as well as on each change.
// Writes kept from an earlier run are thus queued ahead of anything the caller asks for.
DocumentClient::DocumentClient(const std::string& url, Path folder, SignIn& signIn)
    : _signIn(signIn), _folder(std::move(folder)), _sending(url), _listening(url) {
    _signIn.changed.Add(nullptr, [this] { OpenAccount(); });
    OpenAccount();
}

void DocumentClient::Get(std::string path, std::function<void(std::optional<protocol::Document>)> done) {
    Enqueue({.kind = Operation::Kind::Read,
             .route = route::Get,
             .done =
                 [done = std::move(done)](std::optional<Documents> found) {
                     // A failed request and an empty list look the same to the caller.
                     if (done) done(found && !found->empty() ? std::optional(found->front()) : std::nullopt);
                 },
             .question = protocol::GetRequest{std::move(path)}});
}

void DocumentClient::Query(const protocol::Query& query, std::function<void(std::optional<Documents>)> done) {
    Enqueue({.kind = Operation::Kind::Read, .route = route::Query, .done = std::move(done), .question = query});
}

void DocumentClient::Commit(const WriteBatch& batch, std::function<void(bool)> done) {
    Completion completion = [done = std::move(done)](const std::optional<Documents>& result) {
        if (done) done(result.has_value());
    };
    protocol::Commit commit = NewCommit();
    commit.writes = batch.Writes();
    // A batch turned away here has touched neither the view nor the journal, so there is nothing
    // to undo. Its completion waits for the next poll, because none may run inside the call that
    // asked.
    if (!_signIn.IsSignedIn() || protocol::Encode(commit).size() > MaxCommitBytes) {
        return _failed.push_back(std::move(completion));
    }
    // Written down before it is queued, so that a run that ends at any later point leaves the
    // write to be sent by another.
    if (!_journal.Append(commit)) LogWarning("A write cannot be kept on the device; it is sent all the same");
    EnqueueWrite(std::move(commit), std::move(completion));
    _view.Deliver();
}

void DocumentClient::RunTransaction(std::function<bool(Transaction&)> body,
                                    std::function<void(TransactionResult)> done) {
    // Shared by the body and the completion, since the server's answer alone does not tell a
    // commit from a decline: a declined transaction is also sent, without writes, and may be
    // applied. The last run of the body decides which of the two is reported.
    const auto accepted = std::make_shared<bool>(false);
    Enqueue({.kind = Operation::Kind::Transaction,
             .route = route::Commit,
             .done =
                 [accepted, done = std::move(done)](const std::optional<Documents>& result) {
                     const auto ended = *accepted ? TransactionResult::Committed : TransactionResult::Declined;
                     if (done) done(result ? ended : TransactionResult::Failed);
                 },
             .commit = NewCommit(),
             .body = [accepted, body = std::move(body)](Transaction& reading) { return *accepted = body(reading); }});
}

// A document is heard as a collection of one, as the view matches a listener's path against the
// document's own path too. The first call may carry no changes, which means that there is no such
// document, and gives an empty map.
Subscription DocumentClient::ListenToDocument(std::string path, std::function<void(const protocol::FieldMap&)> hear) {
    return ListenToCollection(std::move(path), [hear = std::move(hear)](std::span<const DocumentChange> changes) {
        hear(changes.empty() ? protocol::FieldMap() : changes.front().document.fields);
    });
}

Subscription DocumentClient::ListenToCollection(std::string path,
                                                std::function<void(std::span<const DocumentChange>)> hear) {
    const auto listener = std::make_shared<DocumentListener>(DocumentListener{std::move(path), std::move(hear)});
    // This listener is never registered, so it stays silent even after a later sign-in; the caller
    // has to listen again.
    if (!_signIn.IsSignedIn()) return listener;
    // Listeners made in a row share one refresh. Only the last operation is looked at, to keep the
    // order of the queue: after a refresh and then a write, a new listener gets a second refresh,
    // whose answer comes after the write's.
    if (_queue.empty() || _queue.back().kind != Operation::Kind::Refresh) {
        Enqueue({.kind = Operation::Kind::Refresh, .route = route::Changes});
    }
    _queue.back().newListeners.push_back(listener);
    return listener;
}

void DocumentClient::Poll() {
    // The list is taken out first, because a completion may ask for something that fails at once
    // and is added to _failed. That one waits for the next poll.
    for (const Completion& completion : std::exchange(_failed, {})) {
        if (completion) RunGuarded([&] { completion(std::nullopt); });
    }
    SendNext();
    Listen();
}

// The old account's journal stays, for the next time that account signs in here.
void DocumentClient::OpenAccount() {
    // OnReply takes the head of the queue for the operation that was answered, so no reply to the
    // old account's requests may arrive once the queue is replaced.
    _sending.CancelAll();
    _listening.CancelAll();
    for (Operation& operation : std::exchange(_queue, {})) _failed.push_back(std::move(operation.done));
    _view.Clear();
    if (!_signIn.IsSignedIn()) return;
    _journal = WriteJournal(_folder / ("writes-" + _signIn.Session().account));
    // These keep the writer and number they were first given, by which a receipt tells how a
    // commit ended. They have no completion, since whoever asked has been answered or is gone.
    for (protocol::Commit& commit : _journal.Read()) EnqueueWrite(std::move(commit), {});
}

// Each attempt of a transaction needs a number of its own below those of the commits queued after it.
protocol::Commit DocumentClient::NewCommit() {
    // The first commit is numbered 100 and the next 200. A transaction that starts at 100 adds one
    // after each conflict and reaches at most 199 in its 100 attempts, still below the next.
    _lastNumber += MaxAttempts;
    return {.writer = _writer, .number = _lastNumber};
}

void DocumentClient::Enqueue(Operation operation) {
    if (!_signIn.IsSignedIn()) return _failed.push_back(std::move(operation.done));
    _queue.push_back(std::move(operation));
    // Someone is waiting, and the server may be back.
    _sendPause.Reset();
}

// The view's pending batches and the queue's writes must match one to one and in order, as Finish
// drops the oldest batch for each write that ends. Callers therefore check the sign-in first:
// Enqueue would turn the operation away and leave its batch in the view.
void DocumentClient::EnqueueWrite(protocol::Commit commit, Completion done) {
    _view.PushPending(commit.writes);
    Enqueue(
        {.kind = Operation::Kind::Write, .route = route::Commit, .done = std::move(done), .commit = std::move(commit)});
}

}  // namespace mivo
