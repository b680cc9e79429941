// Requests to the game's server, and what became of them.
#pragma once

#include <vector>

#include "base/http_client.h"
#include "protocol/document.h"

namespace mivo {

struct Reply {
    enum class Fate {
        Done,
        /// The server understood and said no; asking again would not help.
        Refused,
        /// The server does not know the token.
        Unauthorized,
        /// The request never left the device.
        Unsent,
        /// No usable answer came, and the server may or may not have acted.
        Unknown,
    };

    Fate fate = Fate::Unknown;
    protocol::Value body;
    /// For the player's eyes; empty when done.
    std::string error;

    bool Done() const { return fate == Fate::Done; }
    bool WorthRetrying() const { return fate == Fate::Unsent || fate == Fate::Unknown; }
};

/// Completions run in the web client's poll, and none runs once the link is gone.
class ServerLink {
public:
    using Completion = std::function<void(const Reply&)>;

    explicit ServerLink(std::string url);
    ~ServerLink() { CancelAll(); }
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    void Post(std::string_view route, const std::string& token, const protocol::Value& body, Completion done);
    /// The same for a request that the server holds until it has news.
    void Listen(std::string_view route, const std::string& token, const protocol::Value& body, Completion done);
    void CancelAll();
    /// Whether a request has yet to be answered.
    bool IsBusy() const;

private:
    void Send(HttpRequest request, Completion done);
    HttpRequest Request(std::string_view route, const std::string& token, const protocol::Value& body) const;

    std::string _url;
    std::vector<HttpTransfer> _transfers;
};

/// A pause that doubles with each failure, up to a few seconds of the game's clock.
class BackOff {
public:
    void Failed();
    void Reset() { *this = {}; }
    bool IsOver() const;
    int Failures() const { return _failures; }

private:
    int _failures = 0;
    double _until = 0;
};

/// Names one run of one device to the server. Not from the seeded stream: two runs must never share it.
std::string NewWriterName();

}  // namespace mivo
