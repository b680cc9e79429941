/*
 * Sets up databases and servers as child processes whose files lie in a scratch folder. SQLite
 * needs no more than a path; for PostgreSQL a cluster is made by initdb, then a postgres is
 * started on it and awaited. A ScratchServer gets the database's location on its command line and
 * writes its log into the database's folder, so the database has to outlive it.
 */
#include "load/scratch.h"

#include <fmt/format.h>
#include <unistd.h>

#include "base/codecs.h"
#include "base/random.h"
#include "base/strings.h"

namespace mivo::load {
namespace {

/// Debian keeps the server's programs off the PATH, in a folder for each version.
Path PostgresProgram(const char* name) {
    std::error_code missing;
    std::vector<Path> folders;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", missing))
        folders.push_back(version.path() / "bin");
    // The greatest path, compared as text, is tried first. The folders of PATH are added after the
    // sort, so they keep their own order and come last.
    std::ranges::sort(folders, std::greater());
    if (const char* path = std::getenv("PATH")) std::ranges::copy(Split(path, ':'), std::back_inserter(folders));
    for (const Path& folder : folders) {
        // The test is for initdb whichever program is wanted, so that initdb and postgres come
        // from the same installation; a cluster cannot be opened by another major version.
        if (FileExists(folder / "initdb")) return folder / name;
    }
    throw std::runtime_error("PostgreSQL is not installed");
}

void MakeCluster(const Path& folder) {
    // PostgreSQL refuses to run as root. When root calls this, the programs run as another user,
    // who must own the folder to write in it.
    if (geteuid() == 0 && chown(folder.c_str(), Nobody, Nobody) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot give a folder to PostgreSQL");
    ChildProcess maker({.arguments = {PostgresProgram("initdb"), "-D", folder / "data", "--no-sync", "--auth=trust",
                                      "--username=mivo", "--encoding=UTF8", "--locale=C"},
                        .log = folder / "initdb.log",
                        .neverAsRoot = true});
    if (maker.Wait() != 0) throw std::runtime_error("initdb failed: " + maker.Log());
}

ChildProcess::Launch ServerLaunch(const ScratchDatabase& database, std::vector<std::string> arguments) {
    // Port 0 lets the system choose a free port, which Port reads back later. The caller's
    // arguments follow these.
    arguments.insert(arguments.begin(), {ProgramFolder().parent_path() / "bin" / "mivo-server", "--listen",
                                         "127.0.0.1:0", "--database", database.Location()});
    // The random name gives each of several servers on one database its own log.
    return {.arguments = std::move(arguments), .log = database.Folder() / ("server-" + ToHex(SecureRandomBytes(8)))};
}

}  // namespace

ScratchDatabase::ScratchDatabase(StorageKind kind) : _kind(kind) {
    if (kind == StorageKind::SQLite) return;
    MakeCluster(Folder());
    Start();
}

std::string ScratchDatabase::Location() const {
    if (_kind == StorageKind::SQLite) return Folder() / "server.db";
    // A host that is a path means the folder of a Unix socket. The port is only part of the
    // socket's file name there, so databases in different folders can all use 5432.
    return fmt::format("postgresql://mivo@/postgres?host={}&port=5432", Folder().string());
}

void ScratchDatabase::Start() {
    // An earlier process, if there is one, is destroyed before the new one is created, so two
    // never run on the same data.
    _postgres.emplace(ChildProcess::Launch{.arguments = {PostgresProgram("postgres"), "-D", Folder() / "data", "-k",
                                                         Folder(), "-p", "5432", "--listen_addresses="},
                                           .log = Folder() / "postgres.log",
                                           .endingSignal = SIGQUIT,
                                           .neverAsRoot = true});
    // Also covers the recovery after Stop, since connections are refused until it is done.
    _postgres->AwaitLine("ready to accept connections");
}

ScratchServer::ScratchServer(const ScratchDatabase& database, std::vector<std::string> moreArguments)
    : ChildProcess(ServerLaunch(database, std::move(moreArguments))) {}

int ScratchServer::Port() {
    return std::stoi(AwaitLine("Listening on http://127.0.0.1:"));
}

}  // namespace mivo::load
