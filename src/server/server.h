// The game's server, running on threads of its own from construction to destruction.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace mivo::server {

/// A function that signed-in players call by name. It runs on a worker thread; throwing fails the call.
using Function = std::function<nlohmann::json(const std::string& account, const nlohmann::json& argument)>;

struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// An SQLite file, made when missing, or a postgresql:// URL.
    std::string database;
    /// The folder whose files are served, such as "Android/Live/1.0.0/..."; empty serves none.
    std::filesystem::path content;
    /// What "/version" names as the newest release. One above the game's own suggests or forces an update.
    std::string storeVersion = MIVO_VERSION;
    /// Where to get that release; empty names this server's front page.
    std::string storeUrl;
    /// Besides "echo", which answers its argument.
    std::map<std::string, Function> functions;
    /// Off, an acknowledged write still outlives the process, but perhaps not a power cut.
    bool syncToDisk = true;
    /// How long a client may take to send a request or to accept a piece of the answer.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    /// How long a listener waits before it is answered that nothing changed; below the usual proxy's time-out.
    std::chrono::milliseconds listenTime = std::chrono::seconds(45);
};

class Server {
public:
    /// Throws std::runtime_error, with a reason fit to show, when the database or the address cannot be opened.
    explicit Server(Options options);
    /// Finishes the writes under way and closes every connection.
    ~Server();

    int Port() const;
    /// "http://HOST:PORT"
    std::string Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace mivo::server
