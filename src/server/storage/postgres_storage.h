// Storage on one PostgreSQL connection. Waiting for answers is what costs here, so a transaction reads what all of its
// commits will ask for in one round trip, and sends all their writes in another.
#pragma once

#include <unordered_map>

#include "server/storage/sql_storage.h"

namespace mivo::server {

class PostgresStorage : public SqlStorage {
public:
    explicit PostgresStorage(const DatabaseOptions& options);

    void BeginHolding(std::span<const Hold> holds) override;
    void Commit() override;
    void Rollback() override;

    std::optional<Account> FindSession(const std::string& tokenHash) override;
    std::optional<Receipt> FindReceipt(const std::string& account, const std::string& writer) override;
    protocol::Document LoadDocument(const std::string& owner, const std::string& path) override;
    std::vector<protocol::Document> LoadDocuments(const std::string& owner, std::int64_t since) override;

protected:
    void WillChange(const std::string& account) override { _readAhead.erase(account); }

private:
    /// Stays true for as long as the account is held and this transaction leaves it alone.
    struct ReadAhead {
        Hold asked;
        Account account;
        std::optional<Receipt> receipt;
        std::vector<protocol::Document> documents;
    };

    void Keep(const Hold& hold, std::span<const std::string> row);
    const ReadAhead* ReadAheadOf(const std::string& account) const;
    void Forget();

    std::unordered_map<std::string, std::string> _accountOfSession;
    std::unordered_map<std::string, ReadAhead> _readAhead;
};

}  // namespace mivo::server
