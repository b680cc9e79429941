/*
 * Runs the chosen measurements on every given storage kind and prints each figure as a row of one
 * Markdown table. Names are matched against a fixed table of functions, whose order is also the
 * order of the output. Measurements that need a bare database for comparison get their direct
 * connection here too.
 */
#include "load/bench/figures.h"

#include <fmt/format.h>

#include <thread>

#include "server/storage/postgres_connection.h"
#include "server/storage/sqlite_connection.h"
#include "server/storage/storage.h"

namespace mivo::load {
namespace {

constexpr std::pair<std::string_view, Figures (*)(StorageKind)> Measures[] = {
    {"listeners", MeasureListeners}, {"results", MeasureResults}, {"ranking", MeasureRanking}};

double MachineLoad() {
    double lastMinute = 0;
    getloadavg(&lastMinute, 1);
    return lastMinute;
}

void Print(StorageKind kind, const Figure& figure) {
    const char* verdict = figure.reached ? "reached" : "**missed**";
    // A figure without a goal gets a blank last column, whatever its `reached` says.
    fmt::print("| {} | {} | {} | {} | {} | {} |\n", figure.what, EnumName(kind), figure.measured, figure.reference,
               figure.goal, figure.goal.empty() ? "" : verdict);
    // Shows each row at once, and keeps it if a later measurement throws.
    std::fflush(stdout);
}

}  // namespace

std::unique_ptr<server::SqlConnection> ConnectBare(const ScratchDatabase& database) {
    // Comes first because the bare connection relies on the schema being there.
    server::OpenDatabase({.location = database.Location()});
    if (database.Kind() == StorageKind::SQLite)
        return std::make_unique<server::SqliteConnection>(database.Location(), true);
    return std::make_unique<server::PostgresConnection>(database.Location(), true);
}

void RunBench(const std::vector<StorageKind>& kinds, const std::vector<std::string>& names) {
    fmt::print("{} cores, with a load average of {:.1f} at the start.\n\n", std::thread::hardware_concurrency(),
               MachineLoad());
    fmt::print("| what | storage | measured | reference | goal | |\n|---|---|---|---|---|---|\n");
    for (const auto& [name, measure] : Measures) {
        if (!names.empty() && std::ranges::count(names, name) == 0) continue;
        for (const StorageKind kind : kinds) {
            for (const Figure& figure : measure(kind)) Print(kind, figure);
        }
    }
}

}  // namespace mivo::load
