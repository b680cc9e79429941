/*
 * Drives many HTTP connections from one io_context, on the thread that calls RunUntil. Post only
 * starts a request; its completion, like the timers, runs while RunUntil is turning the loop. A
 * line goes through Connect, Write and Read, and a failure at any of these leads through Repeat
 * back to Connect. The lines share the ports and the count of repeats in Loop, which outlives
 * their handlers' use of them.
 */
#include "load/network.h"

#include <fmt/format.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

namespace mivo::load {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr Seconds PauseBeforeRepeat{0.02};
constexpr unsigned SourceAddresses = 64;

std::chrono::steady_clock::duration Ticks(Seconds time) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(time);
}

}  // namespace

struct Network::Loop {
    void After(Seconds delay, std::function<void()> action) {
        const auto timer = std::make_shared<asio::steady_timer>(context, Ticks(delay));
        // The handler holds the timer. Otherwise the timer would die at the end of this function,
        // which cancels the wait and, as the error is ignored, would run the action at once.
        timer->async_wait([timer, action = std::move(action)](error_code) { action(); });
    }

    std::vector<int> ports;
    // Declared before the lines, so that it is destroyed after their sockets, which need it.
    asio::io_context context{1};
    // Without this the context would stop whenever no request or timer is pending, and RunUntil
    // could not tell that from reaching its limit.
    asio::executor_work_guard<asio::io_context::executor_type> neverOutOfWork{context.get_executor()};
    std::vector<std::unique_ptr<Line>> lines;
    std::int64_t repeats = 0;
};

class Network::HttpLine : public Line {
public:
    // The line is built before it joins the list, so the first one gets turn 0, the second turn 1,
    // and so on.
    explicit HttpLine(Loop& loop) : _loop(loop), _socket(loop.context), _turn(loop.lines.size()) {}

    void Post(std::string_view route, std::string_view token, std::string_view body, Completion done) override {
        // Kept in a member because the asynchronous write reads from it until it ends, and because
        // Repeat sends the same text again.
        _request = fmt::format(
            "POST {} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}",
            route, token, body.size(), body);
        _done = std::move(done);
        _socket.is_open() ? Write() : Connect();
    }

    void HangUp() override {
        _socket.close();
        // Bytes left over from the old connection would be taken for the start of the next
        // response.
        _buffer.clear();
    }

private:
    // From many loopback addresses, and closed with a reset, so that the machine does not run short of ports.
    void Connect() {
        const auto loopback = asio::ip::address_v4::loopback();
        const int on = 1;
        _socket.open(Tcp::v4());
        _socket.set_option(Tcp::no_delay(true));
        _socket.set_option(Tcp::socket::linger(true, 0));
        // Leaves the choice of a source port to the connect, when the destination is known,
        // instead of reserving one at the bind. It has to be set before the bind.
        setsockopt(_socket.native_handle(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        _socket.bind({asio::ip::address_v4(loopback.to_uint() + 1 + _turn % SourceAddresses), 0});
        // The list of ports must not be empty, as its size is the divisor. With three ports, turn
        // 4 takes the second.
        const auto port = static_cast<std::uint16_t>(_loop.ports[_turn % _loop.ports.size()]);
        _socket.async_connect({loopback, port}, [this](error_code error) { error ? Repeat() : Write(); });
    }

    void Write() {
        asio::async_write(_socket, asio::buffer(_request),
                          [this](error_code error, std::size_t) { error ? Repeat() : Read(); });
    }

    void Read() {
        _response = {};
        http::async_read(_socket, _buffer, _response, [this](error_code error, std::size_t) {
            // Any other status, errors included, counts as an answer and goes to the completion.
            if (error || _response.result() == http::status::service_unavailable) return Repeat();
            // The completion is taken out of the member before it is called, because it may Post
            // again on this line, which assigns a new one while the old one is still running.
            std::exchange(_done, nullptr)(static_cast<int>(_response.result_int()), _response.body());
        });
    }

    void Repeat() {
        HangUp();
        // Moves on to the next port and the next source address together. There is no limit to the
        // repeats; only the limit of RunUntil ends the waiting.
        ++_turn;
        ++_loop.repeats;
        _loop.After(PauseBeforeRepeat, [this] { Connect(); });
    }

    Loop& _loop;
    Tcp::socket _socket;
    std::size_t _turn;
    std::string _request;
    Completion _done;
    boost::beast::flat_buffer _buffer;
    http::response<http::string_body> _response;
};

Network::Network(std::vector<int> ports) : _loop(std::make_unique<Loop>()) {
    _loop->ports = std::move(ports);
}

// Defined here, where Loop is complete, as the unique_ptr needs its destructor.
Network::~Network() = default;

Line& Network::NewLine() {
    // The list holds pointers, so the reference stays valid when the list grows.
    return *_loop->lines.emplace_back(std::make_unique<HttpLine>(*_loop));
}

void Network::After(Seconds delay, std::function<void()> action) {
    _loop->After(delay, std::move(action));
}

bool Network::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    const auto end = std::chrono::steady_clock::now() + Ticks(limit);
    // Tested before the first handler and after each one, so a condition that already holds gives
    // true even with a limit of zero.
    while (!condition()) {
        if (_loop->context.run_one_until(end) == 0) return false;
    }
    return true;
}

std::int64_t Network::Repeats() const {
    return _loop->repeats;
}

}  // namespace mivo::load
