#include "server/storage/postgres_connection.h"

#include <libpq-fe.h>

#include "server/storage/storage.h"

namespace mivo::server {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Every statement has an index made for it. Left to choose, the planner would scan the tables while they are new and
// empty, and a prepared statement would keep that plan as they fill.
// The time-outs free the accounts that a frozen or unplugged server holds.
constexpr const char* SessionSettings = R"(
    SET enable_seqscan = off; SET enable_bitmapscan = off; SET plan_cache_mode = force_generic_plan; SET jit = off;
    SET default_transaction_isolation = 'read committed';
    SET idle_in_transaction_session_timeout = '15s'; SET lock_timeout = '15s';
)";
constexpr const char* WaitForDisk =
    "SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off'";

std::string FirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
}

/// The library's own complaints quote the URL, or whatever piece of the password it took for a host or a port.
void CheckUrl(const std::string& url) {
    if (!url.starts_with("postgresql://") && !url.starts_with("postgres://"))
        throw StorageError("a URL must start with postgresql://");
    const std::size_t endOfUser = url.find_first_of("@/", url.find("//") + 2);
    const bool strayAt = endOfUser != std::string::npos && url.find('@', endOfUser + 1) != std::string::npos;
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(PQconninfoParse(url.c_str(), nullptr),
                                                                              PQconninfoFree);
    if (strayAt || !parsed) throw StorageError("the URL is malformed; in a password, write @ / % as %40 %2F %25");
}

PGconn* Open(const std::string& url) {
    // Defaults, which the URL overrides as it comes last. A database that goes silent is given up within half a minute.
    constexpr const char* Keys[] = {"connect_timeout",
                                    "keepalives_idle",
                                    "keepalives_interval",
                                    "tcp_user_timeout",
                                    "client_encoding",
                                    "fallback_application_name",
                                    "dbname",
                                    nullptr};
    const char* values[] = {"5", "10", "5", "25000", "UTF8", "mivo-server", url.c_str(), nullptr};
    return PQconnectdbParams(Keys, values, 1);
}

/// Empty when it succeeded. The details are left out, as they quote stored values.
std::string ProblemOf(const PGresult* result) {
    if (PQresultStatus(result) != PGRES_FATAL_ERROR) return "";
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    return message ? message : "the connection was lost";
}

SqlRows ReadRows(const PGresult* result) {
    SqlRows rows(PQntuples(result), SqlRow(PQnfields(result)));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            rows[row][column].assign(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    }
    return rows;
}

}  // namespace

PostgresConnection::PostgresConnection(std::string url, bool syncToDisk)
    : _url(std::move(url)), _syncToDisk(syncToDisk), _handle(nullptr, PQfinish) {
    CheckUrl(_url);
    Connect();
}

void PostgresConnection::Begin() {
    Select("BEGIN");
    _inTransaction = true;
}

void PostgresConnection::Commit() {
    Select("COMMIT");
    _inTransaction = false;
}

void PostgresConnection::Rollback() noexcept {
    if (!std::exchange(_inTransaction, false)) return;
    try {
        RunScript("ROLLBACK");
    } catch (const std::exception&) {
        _handle.reset();
    }
}

SqlRows PostgresConnection::Select(const char* sql, Parameters parameters) {
    try {
        Run(sql, parameters);
        return Settle();
    } catch (const StorageError&) {
        if (_inTransaction || IsConnected()) throw;
    }
    Connect();
    Run(sql, parameters);
    return Settle();
}

// PostgreSQL's text cannot hold a NUL, and ends at the first. Documents never have one, as JSON escapes it.
void PostgresConnection::Run(const char* sql, Parameters parameters) {
    std::vector<std::string> texts(parameters.size());
    std::vector<const char*> values;
    for (const Parameter& parameter : parameters) {
        std::string& text = texts[values.size()];
        if (const auto* number = std::get_if<std::int64_t>(&parameter)) text = std::to_string(*number);
        if (const auto* view = std::get_if<std::string_view>(&parameter)) text = *view;
        values.push_back(std::holds_alternative<std::monostate>(parameter) ? nullptr : text.c_str());
    }
    Check(PQsendQueryPrepared(_handle.get(), Prepare(sql).c_str(), static_cast<int>(values.size()), values.data(),
                              nullptr, nullptr, 0));
}

void PostgresConnection::RunScript(const char* sql) {
    if (PQpipelineStatus(_handle.get()) != PQ_PIPELINE_OFF) Settle();
    Check(PQexitPipelineMode(_handle.get()));
    const Result result(PQexec(_handle.get(), sql), PQclear);
    const bool resumed = PQenterPipelineMode(_handle.get());
    if (const std::string problem = ProblemOf(result.get()); !problem.empty()) throw StorageError(problem);
    Check(resumed);
}

int PostgresConnection::Socket() const {
    return PQsocket(_handle.get());
}

std::vector<std::string> PostgresConnection::TakeNotifications() {
    Check(PQconsumeInput(_handle.get()));
    std::vector<std::string> payloads;
    while (PGnotify* notification = PQnotifies(_handle.get())) {
        payloads.emplace_back(notification->extra);
        PQfreemem(notification);
    }
    return payloads;
}

void PostgresConnection::Connect() {
    const auto start = std::chrono::steady_clock::now();
    if (start < _noConnectingBefore) throw StorageError("the database cannot be reached");
    _statementNames.clear();
    _handle.reset(Open(_url));
    try {
        Check(IsConnected());
        PQsetNoticeProcessor(
            _handle.get(), [](void*, const char*) {}, nullptr);
        RunScript(SessionSettings);
        RunScript(_syncToDisk ? WaitForDisk : "SET synchronous_commit = off");
    } catch (const StorageError&) {
        _handle.reset();
        // Rests for as long as it tried, or each waiting request in turn would sit out the time-out of a silent host.
        const auto end = std::chrono::steady_clock::now();
        _noConnectingBefore = end + (end - start);
        throw;
    }
}

bool PostgresConnection::IsConnected() const {
    return PQstatus(_handle.get()) == CONNECTION_OK;
}

const std::string& PostgresConnection::Prepare(const char* sql) {
    if (const auto found = _statementNames.find(sql); found != _statementNames.end()) return found->second;
    const std::string name = "s" + std::to_string(_statementNames.size());
    Check(PQsendPrepare(_handle.get(), name.c_str(), sql, 0, nullptr));
    Settle();
    return _statementNames[sql] = name;
}

SqlRows PostgresConnection::Settle() {
    Check(PQpipelineSync(_handle.get()));
    Result last(nullptr, PQclear);
    std::string problem;
    // One empty result ends each statement's, so two in a row mean that nothing more will come.
    for (int empties = 0; empties < 2 && IsConnected();) {
        Result result(PQgetResult(_handle.get()), PQclear);
        empties = result ? 0 : empties + 1;
        if (!result) continue;
        if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) {
            if (!problem.empty()) throw StorageError(problem);
            return last ? ReadRows(last.get()) : SqlRows();
        }
        if (problem.empty()) problem = ProblemOf(result.get());
        last = std::move(result);
    }
    _handle.reset();
    throw StorageError(problem.empty() ? "the connection was lost" : problem);
}

void PostgresConnection::Check(bool succeeded) const {
    if (!succeeded) throw StorageError(_handle ? FirstLine(PQerrorMessage(_handle.get())) : "the connection was lost");
}

}  // namespace mivo::server
