// What the server asks of a database. All state is here, so any number of servers may stand in front of one.
//
// Everything a player writes belongs to one account, and the account is the unit of order: its commits are numbered,
// they lock nothing else, and "what changed since commit N" is asked of it alone.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>

#include "protocol/messages.h"

namespace mivo::server {

/// The database failed; the request may be tried again.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Account {
    std::string id;
    /// The number of its last commit that wrote something.
    std::int64_t sequence = 0;
    /// Empty until claimed.
    std::string uid;
};

/// An account at a sandbox provider.
struct Identity {
    std::string provider;
    std::string name;
    std::string passwordHash;
    /// Ours that it is linked to, or empty.
    std::string account;
};

/// How a writer's latest commit ended.
struct Receipt {
    std::int64_t number = 0;
    protocol::Outcome outcome = protocol::Outcome::Refused;
};

/// A transaction's claim on the account of a session.
struct Hold {
    std::string tokenHash;
    /// What it expects to read there, for a storage that gains by reading ahead: this writer's receipt, these documents
    /// and those changed since. It may read anything else all the same.
    std::string writer;
    std::vector<std::string> paths;
    std::int64_t since = std::numeric_limits<std::int64_t>::max();
};

/// One connection, for one thread at a time. Outside a transaction it only reads, each call from one snapshot.
/// Every call may throw StorageError.
class Storage {
public:
    virtual ~Storage() = default;

    /// Begins a transaction that keeps every other writer off the accounts until its end.
    virtual void BeginHolding(std::span<const Hold> holds) = 0;
    void Begin() { BeginHolding({}); }
    /// When this returns the changes are durable.
    virtual void Commit() = 0;
    /// Safe at any time; never throws.
    virtual void Rollback() = 0;

    virtual void AddAccount(const std::string& account) = 0;
    virtual void AddSession(const std::string& tokenHash, const std::string& account) = 0;
    virtual std::optional<Account> FindSession(const std::string& tokenHash) = 0;
    /// False when another account has the uid.
    virtual bool ClaimUid(const std::string& account, const std::string& uid) = 0;
    virtual std::optional<std::string> FindUidOwner(const std::string& uid) = 0;

    /// False when the name is taken.
    virtual bool AddIdentity(const Identity& identity) = 0;
    virtual std::optional<Identity> FindIdentity(const std::string& provider, const std::string& name) = 0;
    /// False when the identity is linked already, or the account has another of the same provider.
    virtual bool LinkIdentity(const Identity& identity, const std::string& account) = 0;
    /// Also forgets the credentials that have expired.
    virtual void AddCredential(const std::string& hash, const Identity& identity, protocol::Timestamp now) = 0;
    virtual std::optional<Identity> FindCredential(const std::string& hash, protocol::Timestamp now) = 0;

    /// A document never written comes back with no fields and version 0.
    virtual protocol::Document LoadDocument(const std::string& owner, const std::string& path) = 0;
    /// Those of a version above `since`, deleted ones included.
    virtual std::vector<protocol::Document> LoadDocuments(const std::string& owner, std::int64_t since) = 0;
    /// In the order of RankingQuery, from an index.
    virtual std::vector<protocol::Document> LoadRanking(int limit) = 0;
    /// Stores the documents and the owner's new sequence. Once committed, every server's Watcher hears of it.
    virtual void SaveDocuments(const Account& owner, const std::string& writer,
                               std::span<const protocol::Document> documents) = 0;

    virtual std::optional<Receipt> FindReceipt(const std::string& account, const std::string& writer) = 0;
    virtual void SaveReceipt(const std::string& account, const std::string& writer, Receipt receipt) = 0;

    /// Skips those that it has already.
    virtual void AddEvents(const std::string& account, const protocol::EventBatch& batch) = 0;
    /// In the order of their arrival.
    virtual std::vector<protocol::Event> LoadEvents(const std::string& account) = 0;
};

class Database {
public:
    /// Told, on any thread, that a writer changed an account's documents.
    using Watcher = std::function<void(const std::string& account, const std::string& writer)>;
    /// Stands for the account when news may have been missed.
    static constexpr const char* EveryAccount = "";

    virtual ~Database() = default;
    /// The connection must not outlive the database.
    virtual std::unique_ptr<Storage> Connect() = 0;
    /// How many transactions are worth running at once.
    virtual int ParallelWriters() const = 0;
};

struct DatabaseOptions {
    /// An SQLite file or a postgresql:// URL.
    std::string location;
    bool syncToDisk = true;
    Database::Watcher watcher;
};

/// Makes the schema on first use. Throws StorageError, which never shows a password.
std::unique_ptr<Database> OpenDatabase(const DatabaseOptions& options);

}  // namespace mivo::server
