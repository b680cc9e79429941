// The client's conversation with the server: the head of the queue, and the listening request.
#include <algorithm>

#include "engine/scene/world.h"
#include "protocol/wire.h"
#include "services/cloud/document_client.h"

namespace mivo {
namespace {

constexpr int FailuresBeforeGivingUp = 3;

}  // namespace

// The operation stays at the head while its request is under way, and OnReply relies on that.
// Besides the poll, each finished operation calls this, so the next one need not wait for a frame.
void DocumentClient::SendNext() {
    if (_queue.empty() || _sending.IsBusy() || !_sendPause.IsOver()) return;
    Operation& operation = _queue.front();
    _sending.Post(operation.route, _signIn.Session().token, MessageFor(operation),
                  [this](const Reply& reply) { OnReply(reply); });
}

protocol::Value DocumentClient::MessageFor(Operation& operation) {
    if (operation.kind == Operation::Kind::Read) return operation.question;
    if (operation.kind == Operation::Kind::Refresh) return protocol::ChangesRequest{.since = _view.Sequence()};
    // A transaction in doubt goes out again with the writes it had. Running the body anew could
    // put different writes under a number that the server may have applied already.
    if (operation.kind == Operation::Kind::Transaction && !operation.inDoubt) {
        // One that declines is sent too, without writes: it may have declined on a stale copy.
        Transaction transaction(_view);
        bool accepted = false;
        RunGuarded([&] { accepted = operation.body(transaction); });
        // What the body read goes along, so that the server can tell when another device has
        // changed it meanwhile.
        operation.commit.expected = transaction.Reads();
        operation.commit.writes = accepted ? transaction.Writes() : std::vector<protocol::Write>();
    }
    // Set at each sending, since the view may have moved on between attempts.
    operation.commit.since = _view.Sequence();
    return operation.commit;
}

void DocumentClient::OnReply(const Reply& reply) {
    if (reply.WorthRetrying()) return OnTrouble(reply);
    _serverLost = false;
    if (reply.fate == Reply::Fate::Unauthorized) return _signIn.Reject();
    const Operation::Kind kind = _queue.front().kind;
    if (kind == Operation::Kind::Write || kind == Operation::Kind::Transaction) {
        if (const auto answer = protocol::As<protocol::CommitAnswer>(reply.body)) return OnCommitAnswer(*answer);
    } else if (auto found = protocol::As<protocol::Found>(reply.body)) {
        // Only a refresh brings everything since the view's sequence. Confirming the result of a
        // read could skip changes: with the view at 5, a document of version 9 would raise the
        // sequence to 9, and versions 6 to 8 would not be asked for again.
        if (kind == Operation::Kind::Refresh) _view.Confirm(found->documents);
        return Finish(std::move(found->documents));
    }
    // A successful reply that cannot be read as the expected message is tried again; any other
    // reply that gets here is final.
    reply.Done() ? OnTrouble(reply) : Finish(std::nullopt);
}

void DocumentClient::OnCommitAnswer(const protocol::CommitAnswer& answer) {
    _view.Confirm(answer.documents);
    // An empty list still counts as success; only a missing one means failure.
    if (answer.outcome == protocol::Outcome::Applied) return Finish(Documents());
    Operation& operation = _queue.front();
    if (answer.outcome == protocol::Outcome::Refused || ++operation.conflicts == MaxAttempts)
        return Finish(std::nullopt);
    // A new number makes the next attempt a commit of its own, and as the server has answered, the
    // old one is no longer in doubt. The body then runs again on the documents confirmed above.
    ++operation.commit.number;
    operation.inDoubt = false;
    _view.Deliver();
    SendNext();
}

void DocumentClient::OnTrouble(const Reply& reply) {
    // Once a request has left the device it may have been applied, even if no answer came. The
    // doubt is added up, so a later attempt that was never sent does not remove it.
    _queue.front().inDoubt |= reply.fate != Reply::Fate::Unsent;
    _sendPause.Failed();
    if (_sendPause.Failures() < FailuresBeforeGivingUp) return;
    _serverLost = true;
    // Writes, refreshes and transactions in doubt stay queued. From a write, a read and a
    // transaction not yet sent, only the write remains, and the other two fail at the next poll.
    for (Operation& operation : _queue) {
        if (operation.MayBeGivenUp()) _failed.push_back(std::move(operation.done));
    }
    std::erase_if(_queue, std::mem_fn(&Operation::MayBeGivenUp));
}

void DocumentClient::Finish(std::optional<Documents> result) {
    // Taken off the queue before any callback runs, so that listeners and completions find it
    // settled and may add to it.
    const Operation operation = std::move(_queue.front());
    _queue.pop_front();
    _sendPause.Reset();
    _listenPause.Reset();
    if (operation.kind == Operation::Kind::Write) {
        // The server's copy was confirmed before this, and nothing is delivered in between, so
        // listeners do not see the old content flash up. After a refusal there is no such copy,
        // and the write vanishes from the view.
        _view.PopPending();
        // The journal is cleared as a whole, so it has to wait until no write in the queue depends
        // on it.
        if (std::ranges::count(_queue, Operation::Kind::Write, &Operation::kind) == 0) _journal.Clear();
    }
    if (result) {
        // They join before the delivery below, which gives them their first content. If the
        // refresh was refused they are not added at all.
        for (const auto& listener : operation.newListeners) _view.Add(listener);
    }
    _view.Deliver();
    if (operation.done) RunGuarded([&] { operation.done(std::move(result)); });
    SendNext();
}

void DocumentClient::Listen() {
    if (!_view.HasListeners()) return _listening.CancelAll();
    // A listening request already under way is not called off when something is queued, hence the
    // check in its reply.
    if (!_queue.empty() || _listening.IsBusy() || !_listenPause.IsOver()) return;
    const protocol::ChangesRequest asked{.since = _view.Sequence(), .waitingWriter = _writer};
    _listening.Listen(protocol::route::Changes, _signIn.Session().token, asked, [this](const Reply& reply) {
        const auto found = protocol::As<protocol::Found>(reply.body);
        if (!found) return _listenPause.Failed();
        _listenPause.Reset();
        // This may hold the result of the request under way, which must come with its answer and no sooner, or a run
        // would not repeat. Nothing is lost: the next listening request asks from the same sequence.
        if (_sending.IsBusy()) return;
        _view.Confirm(found->documents);
        _view.Deliver();
    });
}

}  // namespace mivo
