/*
 * Runs SQL on one SQLite handle. Select takes a statement from Prepare, which compiles each
 * literal once, then binds the parameters, steps to the end and copies the rows out as text.
 * Results of SQLite calls pass through Check, which turns errors into StorageError; Rollback alone
 * ignores its result.
 */
#include "server/storage/sqlite_connection.h"

#include <sqlite3.h>

#include "base/strings.h"
#include "server/storage/storage.h"

namespace mivo::server {
namespace {

// How long a statement waits for another connection's lock before it fails: 5 seconds.
constexpr int BusyMilliseconds = 5000;

int Check(sqlite3* handle, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw StorageError(sqlite3_errmsg(handle));
    return result;
}

int Bind(sqlite3_stmt* statement, int index, const SqlConnection::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        // SQLITE_STATIC makes SQLite keep the pointer and not copy the text, so the caller's text
        // must stay in place while the statement runs.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // The text is fetched before its length, because fetching may convert the value and change
        // the byte count. NULL gives a null pointer and leaves the column empty.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text) row[column].assign(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& file, bool syncToDisk) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // Taken over before the check, since SQLite can hand out a handle even when opening fails, and
    // that one must be closed too.
    _handle.reset(handle);
    Check(handle, result);
    sqlite3_busy_timeout(handle, BusyMilliseconds);
    RunScript(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
}

void SqliteConnection::RunScript(const char* sql) {
    Check(_handle.get(), sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr));
}

SqlRows SqliteConnection::Select(const char* sql, Parameters parameters) {
    // Resets the statement on every way out, exceptions included. Left unfinished, it would hold
    // its read lock and could not be bound again.
    const Statement running(Prepare(sql), sqlite3_reset);
    int index = 0;
    for (const Parameter& parameter : parameters) Check(_handle.get(), Bind(running.get(), ++index, parameter));
    SqlRows rows;
    while (Check(_handle.get(), sqlite3_step(running.get())) == SQLITE_ROW) rows.push_back(ReadRow(running.get()));
    return rows;
}

void SqliteConnection::Rollback() noexcept {
    // The result is dropped because SQLite may have ended the transaction itself after an error,
    // and then this fails harmlessly.
    sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* SqliteConnection::Prepare(const char* sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) return found->second.get();
    // To SQLite "$2" is a name, numbered by where it first appears; "?2" is the second parameter.
    const std::string numbered = ReplaceAll(sql, "$", "?");
    sqlite3_stmt* statement = nullptr;
    Check(_handle.get(),
          sqlite3_prepare_v3(_handle.get(), numbered.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    // The key is the address of the literal, not its text, so a reused buffer with new SQL would
    // find the old statement.
    _statements.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

}  // namespace mivo::server
