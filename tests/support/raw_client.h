// A bare connection to a loopback port, for saying what no well-behaved client would.
#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace mivo {

// Owns one socket from construction to destruction. Copying is deleted because two owners would
// close the same descriptor twice.
class RawClient {
public:
    explicit RawClient(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        // Bounds each recv to 30 seconds, so a server that keeps the connection open fails the
        // test instead of hanging it.
        const timeval limit{.tv_sec = 30};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot connect");
        }
    }
    ~RawClient() { close(_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    RawClient& Send(std::string_view bytes) {
        // MSG_NOSIGNAL keeps a connection the server has already closed from killing the test
        // process with SIGPIPE.
        send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return *this;
    }

    /// All that comes until the server closes the connection. Throws when it does not.
    std::string ReadToEnd() {
        std::string all;
        char piece[4096];
        ssize_t size = 0;
        while ((size = recv(_socket, piece, sizeof piece, 0)) > 0) all.append(piece, size);
        // A size of 0 is an orderly close, while EAGAIN means that the time limit ran out. After
        // other errors, such as a reset, the bytes received so far are returned.
        if (size < 0 && errno == EAGAIN) throw std::runtime_error("The server left the connection open");
        return all;
    }

    static std::string Request(std::string_view method, std::string_view path, std::string_view token = "",
                               std::string_view body = "") {
        const std::string authorization = token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
        // Connection: close asks the server to hang up after answering, which is what ReadToEnd
        // waits for.
        return fmt::format("{} {} HTTP/1.1\r\nHost: here\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                           method, path, authorization, body.size(), body);
    }

private:
    int _socket;
};

}  // namespace mivo
