// Accepts connections and turns their bytes into requests, on a few threads that never wait for a client.
#pragma once

#include <chrono>
#include <memory>

#include "server/http/exchange.h"

namespace mivo::server {

/// Lifts the process's limit on open files as far as it may go: every listening player holds one.
void AllowManyConnections();

class HttpListener {
public:
    /// Runs on the listener's threads, several at once, so it hands anything slow to another. It must not throw.
    using Handler = std::function<void(Request, Responder)>;

    /// Throws std::runtime_error when the address cannot be had.
    HttpListener(const std::string& host, int port, std::chrono::milliseconds patience);
    /// Every Responder must be gone by now.
    ~HttpListener();

    void Start(Handler handler);
    /// The handler is not called after this returns.
    void Stop();
    int Port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace mivo::server
