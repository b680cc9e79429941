#include "server/storage/sqlite_connection.h"

#include <sqlite3.h>

#include "server/storage/storage.h"

namespace mivo::server {
namespace {

constexpr int BusyMilliseconds = 5000;

void Check(sqlite3* handle, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw StorageError(sqlite3_errmsg(handle));
}

int Bind(sqlite3_stmt* statement, int index, const SqliteConnection::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

}  // namespace

SqliteRows::SqliteRows(sqlite3_stmt* statement) : _statement(statement, sqlite3_reset) {}

bool SqliteRows::Next() {
    const int result = sqlite3_step(_statement.get());
    Check(sqlite3_db_handle(_statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t SqliteRows::Number(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string SqliteRows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

SqliteConnection::SqliteConnection(const std::string& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    _handle.reset(handle);
    Check(handle, result);
    sqlite3_busy_timeout(handle, BusyMilliseconds);
}

void SqliteConnection::RunScript(const char* sql) {
    Check(_handle.get(), sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr));
}

SqliteRows SqliteConnection::Select(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = Prepare(sql);
    int index = 0;
    for (const Parameter& parameter : parameters) Check(_handle.get(), Bind(statement, ++index, parameter));
    return SqliteRows(statement);
}

int SqliteConnection::Run(const char* sql, Parameters parameters) {
    Select(sql, parameters).Next();
    return sqlite3_changes(_handle.get());
}

void SqliteConnection::Rollback() noexcept {
    sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* SqliteConnection::Prepare(const char* sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(_handle.get(), sqlite3_prepare_v3(_handle.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    _statements.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

}  // namespace mivo::server
