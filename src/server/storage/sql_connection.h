// What SqlStorage needs of either database. Statements are prepared once, and values reach them only as parameters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mivo::server {

/// Each column as text, empty for NULL.
using SqlRow = std::vector<std::string>;
using SqlRows = std::vector<SqlRow>;

/// For one thread at a time. Every failure throws StorageError.
class SqlConnection {
public:
    using Parameter = std::variant<std::monostate, std::int64_t, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;

    virtual ~SqlConnection() = default;

    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;

    /// `sql` is a literal, whose address finds the prepared statement. Its parameters are $1, $2 and so on.
    virtual SqlRows Select(const char* sql, Parameters parameters = {}) = 0;
    /// Inside a transaction only. It need not wait for the database, so a later call may be the one to throw.
    virtual void Run(const char* sql, Parameters parameters = {}) = 0;
    /// Several statements, without parameters.
    virtual void RunScript(const char* sql) = 0;
};

}  // namespace mivo::server
