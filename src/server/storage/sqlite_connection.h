// A thin hold on an SQLite file.
#pragma once

#include <memory>
#include <unordered_map>

#include "server/storage/sql_connection.h"

// Declared here so that users of this header need not include sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace mivo::server {

class SqliteConnection : public SqlConnection {
public:
    SqliteConnection(const std::string& file, bool syncToDisk);

    /// Locks the whole file against other writers.
    void Begin() override { Run("BEGIN IMMEDIATE"); }
    void Commit() override { Run("COMMIT"); }
    void Rollback() noexcept override;
    SqlRows Select(const char* sql, Parameters parameters = {}) override;
    // Select steps to the end, so the statement has done its work, or thrown, when this returns.
    void Run(const char* sql, Parameters parameters = {}) override { Select(sql, parameters); }
    void RunScript(const char* sql) final;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
    // Declared after _handle and so destroyed before it: SQLite refuses to close a connection that
    // still has unfinalized statements.
    std::unordered_map<const char*, Statement> _statements;
};

}  // namespace mivo::server
