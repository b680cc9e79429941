// Storage in the SQL that both databases speak. Each adds its own schema, its locking and its way of spreading news.
#pragma once

#include "server/storage/sql_connection.h"
#include "server/storage/storage.h"

namespace mivo::server {

/// A writer has saved documents of an account.
struct Change {
    std::string account;
    std::string writer;
};

// Each reads the first columns, which are in the order of the members.
std::int64_t ReadNumber(const std::string& text);
Account ReadAccount(std::span<const std::string> columns);
Receipt ReadReceipt(std::span<const std::string> columns);
protocol::Document ReadDocument(std::span<const std::string> columns);

class SqlStorage : public Storage {
public:
    explicit SqlStorage(std::unique_ptr<SqlConnection> connection) : _sql(std::move(connection)) {}

    void Rollback() override;

    void AddAccount(const std::string& account) override;
    void AddSession(const std::string& tokenHash, const std::string& account) override;
    std::optional<Account> FindSession(const std::string& tokenHash) override;
    bool ClaimUid(const std::string& account, const std::string& uid) override;
    std::optional<std::string> FindUidOwner(const std::string& uid) override;

    bool AddIdentity(const Identity& identity) override;
    std::optional<Identity> FindIdentity(const std::string& provider, const std::string& name) override;
    bool LinkIdentity(const Identity& identity, const std::string& account) override;
    void AddCredential(const std::string& hash, const Identity& identity, protocol::Timestamp now) override;
    std::optional<Identity> FindCredential(const std::string& hash, protocol::Timestamp now) override;

    protocol::Document LoadDocument(const std::string& owner, const std::string& path) override;
    std::vector<protocol::Document> LoadDocuments(const std::string& owner, std::int64_t since) override;
    std::vector<protocol::Document> LoadRanking(int limit) override;
    void SaveDocuments(const Account& owner, const std::string& writer,
                       std::span<const protocol::Document> documents) override;

    std::optional<Receipt> FindReceipt(const std::string& account, const std::string& writer) override;
    void SaveReceipt(const std::string& account, const std::string& writer, Receipt receipt) override;

    void AddEvents(const std::string& account, const protocol::EventBatch& batch) override;
    std::vector<protocol::Event> LoadEvents(const std::string& account) override;

protected:
    /// Called before the account's row, documents or receipts are written.
    virtual void WillChange(const std::string& /*account*/) {}

    SqlConnection& Sql() { return *_sql; }
    /// What this transaction has saved since the last call.
    std::vector<Change> TakeChanges() { return std::exchange(_changes, {}); }

private:
    std::unique_ptr<SqlConnection> _sql;
    std::vector<Change> _changes;
};

}  // namespace mivo::server
