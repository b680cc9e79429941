#include "server/storage/databases.h"

namespace mivo::server {

std::unique_ptr<Database> OpenDatabase(const DatabaseOptions& options) {
    // A mistyped URL must not pass for the name of a file, which an error would show, password and all.
    const bool isUrl = options.location.find(":/") != std::string::npos;
    return isUrl ? OpenPostgres(options) : OpenSqlite(options);
}

}  // namespace mivo::server
