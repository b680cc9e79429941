// The signed-in player's documents: reads, writes, transactions and listeners.
//
// Everything goes to the server through one queue, one request at a time, so each step sees those before it. Every
// answer to a commit also brings what changed, so the device needs its listening request only to hear of other devices.
#pragma once

#include "services/cloud/local_view.h"
#include "services/cloud/sign_in.h"
#include "services/cloud/write_batch.h"
#include "services/cloud/write_journal.h"

namespace mivo {

/// Listening stops when this is destroyed or reset, and when another account signs in.
using Subscription = std::shared_ptr<void>;

enum class TransactionResult { Committed, Declined, Failed };

/// Completions never run in the call that asked; they may be empty. Listeners hear of a change before its completion.
class DocumentClient {
public:
    using Documents = std::vector<protocol::Document>;

    DocumentClient(const std::string& url, Path folder, SignIn& signIn);

    /// Reads ask the server, and answer nothing when it refuses or cannot be reached.
    void Get(std::string path, std::function<void(std::optional<protocol::Document>)> done);
    void Query(const protocol::Query& query, std::function<void(std::optional<Documents>)> done);
    /// One of the player's own documents in the local view; null when it is missing or nothing listens yet.
    protocol::FieldMap Peek(const std::string& path) const { return _view.Current(path); }

    /// Listeners hear of the batch before this returns. It is kept and sent until the server answers, in a later run
    /// if need be; a refusal takes it out of the view again.
    void Commit(const WriteBatch& batch, std::function<void(bool stored)> done = {});

    /// `body` runs when the transaction's turn comes, and again whenever what it read has changed, so it does nothing
    /// but read and write. It returns false to decline. Failed means that nothing was written.
    void RunTransaction(std::function<bool(Transaction&)> body, std::function<void(TransactionResult)> done = {});

    /// Both are told the present content first, once the server has been asked, and then every change.
    [[nodiscard]] Subscription ListenToDocument(std::string path, std::function<void(const protocol::FieldMap&)> hear);
    [[nodiscard]] Subscription ListenToCollection(std::string path,
                                                  std::function<void(std::span<const DocumentChange>)> hear);

    /// Whether the server has answered everything.
    bool IsIdle() const { return _queue.empty() && _failed.empty(); }
    /// Whether requests have been given up because the server could not be reached, and it has not answered since.
    /// A failure then says nothing of what the server would have answered.
    bool HasLostServer() const { return _serverLost; }
    /// Once a frame.
    void Poll();

private:
    using Completion = std::function<void(std::optional<Documents>)>;

    /// Of one transaction. Each conflict means that another device got ahead, so this is hard to reach.
    static constexpr int MaxAttempts = 100;

    struct Operation {
        enum class Kind { Read, Write, Transaction, Refresh };

        Kind kind;
        const char* route;
        Completion done;
        /// Of a read.
        protocol::Value question;
        /// Of a write; of a transaction, once its body has run.
        protocol::Commit commit;
        std::function<bool(Transaction&)> body;
        int conflicts = 0;
        /// Of a refresh: those that start with its answer.
        std::vector<std::weak_ptr<DocumentListener>> newListeners;
        /// The server may have applied this very commit, so it must be sent until an answer tells.
        bool inDoubt = false;

        bool MayBeGivenUp() const { return kind == Kind::Read || (kind == Kind::Transaction && !inDoubt); }
    };

    void OpenAccount();
    protocol::Commit NewCommit();
    void Enqueue(Operation operation);
    void EnqueueWrite(protocol::Commit commit, Completion done);

    void SendNext();
    protocol::Value MessageFor(Operation& operation);
    void OnReply(const Reply& reply);
    void OnCommitAnswer(const protocol::CommitAnswer& answer);
    void OnTrouble(const Reply& reply);
    void Finish(std::optional<Documents> result);
    void Listen();

    SignIn& _signIn;
    Path _folder;
    const std::string _writer = NewWriterName();
    std::int64_t _lastNumber = 0;
    LocalView _view;
    WriteJournal _journal;
    std::deque<Operation> _queue;
    /// Completions that owe their caller a failure, which the next poll gives.
    std::vector<Completion> _failed;
    BackOff _sendPause;
    BackOff _listenPause;
    bool _serverLost = false;
    ServerLink _sending;
    ServerLink _listening;
};

}  // namespace mivo
