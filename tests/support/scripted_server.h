// A loopback server that answers each request with the bytes a test chooses, as no well-behaved server would.
#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mivo {

// Serves one connection at a time on its own thread, one request on each.
class ScriptedServer {
public:
    /// Gets the whole request, on the server's thread.
    using Script = std::function<std::string(const std::string& request)>;

    /// Unless `keepsOpen` is false, connections stay open until the server ends, answered or not.
    explicit ScriptedServer(Script script, bool keepsOpen = true) : _script(std::move(script)), _keepsOpen(keepsOpen) {
        // Port 0 lets the system pick a free port; getsockname writes it back into address for the
        // URL.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) || listen(_socket, 16) || getsockname(_socket, generic, &size)) {
            throw std::runtime_error("Cannot listen");
        }
        _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // Started last, when everything that Serve reads has been set.
        _thread = std::thread([this] { Serve(); });
    }

    ~ScriptedServer() {
        // Shutdown makes the waiting accept fail, which ends the loop in Serve. The descriptor is
        // closed only after the join, so the thread never uses a closed one.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    const std::string& Url() const { return _url; }

    /// Each header ends with "\r\n".
    static std::string Answer(int status, std::string_view body, std::string_view headers = "") {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                           headers, body);
    }

    // Needs the blank line to be present; IsWhole checks for it before calling this.
    static std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

private:
    static bool IsWhole(const std::string& request) {
        if (request.find("\r\n\r\n") == request.npos) return false;
        const std::size_t length = request.find("Content-Length: ");
        // 16 is the length of the header's name, colon and space. With a declared length of 12 and
        // 5 bytes of body, the request is not whole yet.
        return length == request.npos || BodyOf(request).size() >= std::stoul(request.substr(length + 16));
    }

    void Serve() const {
        std::vector<int> connections;
        for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
            connections.push_back(connection);
            std::string request;
            char piece[4096];
            // IsWhole is tested before recv, since another read after a full request would block.
            for (ssize_t size; !IsWhole(request) && (size = recv(connection, piece, sizeof piece, 0)) > 0;) {
                request.append(piece, size);
            }
            // A client that hangs up early never reaches the script.
            const std::string answer = IsWhole(request) ? _script(request) : "";
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            if (!_keepsOpen) {
                close(connection);
                // Taken off the list so that the final loop does not close it a second time.
                connections.pop_back();
            }
        }
        for (const int connection : connections) close(connection);
    }

    Script _script;
    bool _keepsOpen;
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string _url;
    std::thread _thread;
};

}  // namespace mivo
