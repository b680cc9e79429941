// The server's figures, each measured beside its reference on a database and a server of its own.
#pragma once

#include "load/scratch.h"
#include "server/storage/sql_connection.h"

namespace mivo::load {

struct Figure {
    std::string what;
    std::string measured;
    std::string reference;
    /// Empty for a figure that is only there to be known.
    std::string goal;
    bool reached = false;
};
using Figures = std::vector<Figure>;

Figures MeasureListeners(StorageKind kind);
Figures MeasureResults(StorageKind kind);
Figures MeasureRanking(StorageKind kind);

/// A connection as durable as the server's, to a database that has the server's schema.
std::unique_ptr<server::SqlConnection> ConnectBare(const ScratchDatabase& database);

/// Measures those whose name ("listeners", "results", "ranking") is given, or all, and prints a Markdown table.
void RunBench(const std::vector<StorageKind>& kinds, const std::vector<std::string>& names);

}  // namespace mivo::load
