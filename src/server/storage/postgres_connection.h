// A connection to PostgreSQL that sends writes without waiting for each, and connects again when it has been cut.
#pragma once

#include <chrono>
#include <memory>
#include <unordered_map>

#include "server/storage/sql_connection.h"

struct pg_conn;

namespace mivo::server {

/// No error that it throws shows the URL's password.
class PostgresConnection : public SqlConnection {
public:
    PostgresConnection(std::string url, bool syncToDisk);

    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;
    SqlRows Select(const char* sql, Parameters parameters = {}) override;
    void Run(const char* sql, Parameters parameters = {}) override;
    void RunScript(const char* sql) final;

    /// Becomes readable when TakeNotifications has something to tell.
    int Socket() const;
    /// The payloads that have come on the channels listened to. Does not wait.
    std::vector<std::string> TakeNotifications();

private:
    void Connect();
    bool IsConnected() const;
    const std::string& Prepare(const char* sql);
    /// Waits for all that has been sent, and answers the rows of the last.
    SqlRows Settle();
    void Check(bool succeeded) const;

    std::string _url;
    bool _syncToDisk;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> _handle;
    std::unordered_map<const char*, std::string> _statementNames;
    bool _inTransaction = false;
    std::chrono::steady_clock::time_point _noConnectingBefore;
};

}  // namespace mivo::server
