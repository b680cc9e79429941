/*
 * Ties the network to the request handler: the constructor builds both from one stored copy of the
 * options, then starts the listener with Api::Handle as its callback. The destructor stops the
 * listener before any part is destroyed.
 */
#include "server/server.h"

#include <fmt/format.h>

#include "server/api.h"
#include "server/http/http_listener.h"

namespace mivo::server {

// The listener outlives the routes, whose waiting jobs hold its connections.
struct Server::Parts {
    explicit Parts(Options given)
        : options(std::move(given)), listener(options.host, options.port, options.patience), api(options) {}

    Options options;
    HttpListener listener;
    Api api;
};

Server::Server(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {
    _parts->listener.Start(std::bind_front(&Api::Handle, &_parts->api));
}

Server::~Server() {
    _parts->listener.Stop();
}

int Server::Port() const {
    return _parts->listener.Port();
}

std::string Server::Url() const {
    const std::string& host = _parts->options.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, Port());
}

}  // namespace mivo::server
