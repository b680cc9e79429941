// Databases and servers to throw away, for the benchmark and the tests.
#pragma once

#include <optional>

#include "base/enum_names.h"
#include "base/scratch_folder.h"
#include "load/child_process.h"

namespace mivo::load {

MIVO_ENUM(StorageKind, SQLite, PostgreSQL);

/// An empty database in a folder of its own. A PostgreSQL is started for it, which opens no port: only its owner, and
/// root, can reach its socket in the folder.
class ScratchDatabase {
public:
    explicit ScratchDatabase(StorageKind kind);

    StorageKind Kind() const { return _kind; }
    /// As --database takes it.
    std::string Location() const;
    const Path& Folder() const { return _folder.Root(); }

    /// PostgreSQL only. It stops as in a crash, and recovers from its log.
    void Stop() { _postgres.reset(); }
    void Start();

private:
    StorageKind _kind;
    /// Not the temporary folder: that may be memory, where nothing is durable, or be closed to another user.
    ScratchFolder _folder{"/var/tmp"};
    std::optional<ChildProcess> _postgres;
};

/// This build's mivo-server on a free loopback port.
class ScratchServer : public ChildProcess {
public:
    explicit ScratchServer(const ScratchDatabase& database, std::vector<std::string> moreArguments = {});

    /// Waits until it listens.
    int Port();
};

}  // namespace mivo::load
