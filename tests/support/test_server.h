// A real server on a loopback port, with a database and a content folder of its own.
#pragma once

#include <optional>

#include "server/server.h"
#include "server/storage/storage.h"
#include "support/temp_folder.h"

namespace mivo {

class TestServer {
public:
    /// Without a content folder in the options it serves what Publish is given; without a database it makes a file.
    explicit TestServer(server::Options options = {}) : _options(std::move(options)) {
        if (_options.database.empty()) _options.database = _folder / "server.db";
        _options.syncToDisk = false;
        if (_options.content.empty()) _options.content = _folder / "content";
        Start();
    }

    /// The address, which stays the same across Stop and Start.
    const std::string& Url() const { return _url; }
    int Port() const { return _options.port; }

    void Stop() { _server.reset(); }
    void Start() {
        _server.emplace(_options);
        _options.port = _server->Port();
        _url = _server->Url();
    }

    /// Serves the content at Url() + "/" + path.
    Path Publish(const Path& path, BytesView content) const { return _folder.Write("content" / path, content); }

    /// A connection of the test's own, to see or change what is stored behind the server's back.
    server::Storage& Stored() {
        if (!_storage) {
            _database = server::OpenDatabase({.location = _options.database, .syncToDisk = false});
            _storage = _database->Connect();
        }
        return *_storage;
    }

    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
    server::Options _options;
    std::string _url;
    std::optional<server::Server> _server;
    std::unique_ptr<server::Database> _database;
    std::unique_ptr<server::Storage> _storage;
};

}  // namespace mivo
