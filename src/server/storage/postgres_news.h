// How the servers on one PostgreSQL tell each other whose documents have changed.
#pragma once

#include <optional>
#include <thread>

#include "server/storage/postgres_connection.h"
#include "server/storage/sql_storage.h"

namespace mivo::server {

/// Part of the transaction, so the news goes out if and only if the changes are committed.
void Announce(SqlConnection& sql, std::span<const Change> changes);

/// Passes what every server announces, this one included, to the watcher: on a thread and a connection of its own.
class PostgresNews {
public:
    /// The options must outlive this.
    explicit PostgresNews(const DatabaseOptions& options);

private:
    void Subscribe();
    void Relay();
    void Work(const std::stop_token& stop);

    const DatabaseOptions& _options;
    std::optional<PostgresConnection> _connection;
    std::jthread _thread;
};

}  // namespace mivo::server
