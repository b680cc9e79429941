// The two kinds of database, between which OpenDatabase chooses.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

std::unique_ptr<Database> OpenSqlite(const DatabaseOptions& options);
std::unique_ptr<Database> OpenPostgres(const DatabaseOptions& options);

}  // namespace mivo::server
