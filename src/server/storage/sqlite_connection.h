// A thin hold on SQLite: statements are prepared once, and values reach them only as bound parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace mivo::server {

/// The rows of a running statement; letting go of it ends the statement.
class SqliteRows {
public:
    explicit SqliteRows(sqlite3_stmt* statement);

    /// Moves to the next row, the first at first.
    bool Next();
    std::int64_t Number(int column) const;
    /// Empty for NULL.
    std::string Text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// Every failure throws StorageError.
class SqliteConnection {
public:
    using Parameter = std::variant<std::monostate, std::int64_t, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;

    explicit SqliteConnection(const std::string& file);

    void RunScript(const char* sql);
    /// `sql` is a literal: its address finds the prepared statement.
    SqliteRows Select(const char* sql, Parameters parameters);
    /// Answers how many rows it changed.
    int Run(const char* sql, Parameters parameters = {});
    void Rollback() noexcept;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
    std::unordered_map<const char*, Statement> _statements;
};

}  // namespace mivo::server
