/*
 * Stands between the game and its server on the loopback address and brings about one planned
 * fault. Accept gives each connection a thread, in which Serve reads one request, counts it, and
 * either forwards it or carries out the fault when its number is the plan's. An answer left empty
 * closes the connection without a reply, which is how the game sees a lost request. Some faults go
 * on for a number of later requests, and the destructor ends those that are still running.
 */
#include "faults/proxy.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/strings.h"

namespace mivo::faults {
namespace {

constexpr auto Delay = std::chrono::milliseconds(2500);
// In seconds. A move of 26 hours back is longer than a day, so it lands on an earlier date at
// whatever hour it happens.
constexpr double ClockBack = -26 * 3600;
constexpr double ClockForward = 3 * 3600;

sockaddr_in Loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

/// The head ends with an empty line; a body as long as it says follows.
bool IsWhole(const std::string& message) {
    const std::size_t head = message.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    const std::string lower = ToLower(std::string_view(message).substr(0, head));
    const std::size_t length = lower.find("\r\ncontent-length:");
    if (length == std::string::npos) return true;
    // The 17 skips the line break and the header's name with its colon. With a head of 100 bytes
    // and a length of 20, the message is whole at 124 bytes, 4 of them the empty line's.
    const std::size_t size = std::stoul(lower.substr(length + 17));
    return message.size() >= head + 4 + size;
}

std::string ReadRequest(int connection) {
    std::string request;
    char piece[8192];
    for (ssize_t size; !IsWhole(request) && (size = recv(connection, piece, sizeof piece, 0)) > 0;) {
        request.append(piece, size);
    }
    // A connection that closes midway gives an empty string, which Serve neither counts nor
    // forwards.
    return IsWhole(request) ? request : "";
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error result; otherwise SIGPIPE would end the process.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

/// "POST /documents/commit HTTP/1.1" gives "/documents/commit".
std::string RouteOf(const std::string& request) {
    const std::vector<std::string_view> words = Words(std::string_view(request).substr(0, request.find("\r\n")));
    return words.size() > 1 ? std::string(words[1]) : "";
}

/// Asks for news, and may be held for most of a minute: the game goes on meanwhile, so such a request is no point of
/// fault.
bool WaitsForNews(const std::string& request) {
    if (RouteOf(request) != "/documents/changes") return false;
    // With exceptions off, a body that is not JSON gives a value that is no object, so the request
    // counts as an ordinary one.
    const auto body = nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4), nullptr, false);
    return body.is_object() && !body.value("waitingWriter", "").empty();
}

}  // namespace

// The limit holds for this whole process, in which the game runs too, while a server process
// already running keeps its own. Writes to regular files then fail, but sockets go on working. The
// signal has to be ignored first, or such a write would end the process. Only the soft limit is
// lowered, so that it can be raised again to the hard one.
void SetDiskFull(bool full) {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

Proxy::Proxy(int serverPort, Plan plan, FaultHooks hooks)
    : _serverPort(serverPort), _plan(plan), _hooks(std::move(hooks)) {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 lets the system choose a free port, which getsockname then reads back.
    // Each call gives 0 on success, so the first failure skips the rest.
    if (bind(_socket, generic, size) || listen(_socket, 64) || getsockname(_socket, generic, &size)) {
        throw std::runtime_error("The proxy cannot listen");
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
}

Proxy::~Proxy() {
    // Wakes the acceptor from its wait. Once it is joined, no client or thread can be added, so
    // the threads can be walked without the lock. They must be joined outside it, because Serve
    // takes it at its end. A thread inside Forward still waits for the server's answer.
    shutdown(_socket, SHUT_RDWR);
    _acceptor.join();
    close(_socket);
    {
        const std::lock_guard lock(_mutex);
        for (const int client : _clients) shutdown(client, SHUT_RDWR);
    }
    for (std::thread& thread : _threads) thread.join();
    EndOutages();
}

std::string Proxy::Url() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

std::string Proxy::Hit() const {
    const std::lock_guard lock(_mutex);
    return _hit;
}

void Proxy::Accept() {
    for (int client; (client = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(_mutex);
        _clients.push_back(client);
        _threads.emplace_back([this, client] { Serve(client); });
    }
}

std::string Proxy::Forward(const std::string& request) const {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(_serverPort);
    std::string answer;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // Every exchange has a connection of its own, so that each answer ends where the connection does.
        std::string closing = request;
        // Becomes the first header, right after the request line.
        closing.insert(closing.find("\r\n") + 2, "Connection: close\r\n");
        SendAll(server, closing);
        char piece[65536];
        for (ssize_t size; (size = recv(server, piece, sizeof piece, 0)) > 0;) answer.append(piece, size);
    }
    close(server);
    // Empty if the server could not be reached, and cut short if it died while answering.
    return answer;
}

void Proxy::EndOutages() {
    // Takes the rest of the count in one step and lifts the limit only if it was still in force,
    // as it would otherwise outlast this proxy.
    if (_diskFullLeft.exchange(0) > 0) SetDiskFull(false);
    _dropsLeft = 0;
}

void Proxy::Serve(int client) {
    const std::string request = ReadRequest(client);
    std::string answer;
    if (!request.empty() && !_gameKilled) {
        const bool counted = !WaitsForNews(request);
        // Numbers start at 0, as the plan's points do. A request for news gets -1, which equals
        // none of them.
        const int number = counted ? _counted++ : -1;
        // Only counted requests after the fault shorten it. If Outage were 3 and the point 10,
        // requests 11 and 12 would find the disk full, and 13 would free it on arrival.
        if (counted && number > _plan.at && _diskFullLeft > 0 && --_diskFullLeft == 0) SetDiskFull(false);
        // Requests for news use up drops as well. The request that was struck is not among them,
        // so Outage more are lost after it.
        if (_dropsLeft > 0) {
            --_dropsLeft;
        } else if (number != _plan.at || _plan.fault == Fault::None) {
            answer = Forward(request);
        } else {
            {
                const std::lock_guard lock(_mutex);
                _hit = RouteOf(request);
            }
            switch (_plan.fault) {
                case Fault::None:
                case Fault::DropRequest: break;
                case Fault::DropAnswer: Forward(request); break;
                case Fault::Delay:
                    std::this_thread::sleep_for(Delay);
                    answer = Forward(request);
                    break;
                case Fault::Repeat:
                    Forward(request);
                    answer = Forward(request);
                    break;
                case Fault::KillGame:
                    // The hook copies the device's folder as it is now. The flag follows it, so
                    // that Play cannot act on the kill before the copy is complete.
                    _hooks.killGame();
                    _gameKilled = true;
                    break;
                case Fault::KillGameAnswered:
                    Forward(request);
                    _hooks.killGame();
                    _gameKilled = true;
                    break;
                case Fault::KillServer: {
                    // The server dies with the request on its way in, or being carried out.
                    std::thread sending([&] { answer = Forward(request); });
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    // Returns once the server runs again on the same port, so later requests reach
                    // it. The join must come before the answer is used, which may be empty,
                    // partial or, if the server was quick, whole.
                    _hooks.killServer();
                    sending.join();
                    break;
                }
                case Fault::NetworkGone: _dropsLeft = Outage; break;
                case Fault::DiskFull:
                    // Set before forwarding, so that the game receives a good answer but cannot
                    // store it.
                    SetDiskFull(true);
                    _diskFullLeft = Outage;
                    answer = Forward(request);
                    break;
                case Fault::ClockBack:
                case Fault::ClockForward:
                    // Only noted here: Play fetches the move after the current command and sets
                    // the clock itself.
                    _clockMove = _plan.fault == Fault::ClockBack ? ClockBack : ClockForward;
                    answer = Forward(request);
                    break;
            }
        }
    }
    SendAll(client, answer);
    const std::lock_guard lock(_mutex);
    // Removed and closed under one lock, so the destructor cannot shut down a descriptor whose
    // number has since been given to something else.
    std::erase(_clients, client);
    close(client);
}

}  // namespace mivo::faults
