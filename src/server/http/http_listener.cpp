/*
 * Serves HTTP/1.1 on a few threads, each running its own io_context. Loop accepts sockets and
 * deals them out in turn; each becomes a Connection that reads a request, passes it to the handler
 * with a Responder, writes the answer and then reads again or closes. A Connection has no owner
 * but its pending operations and Responders, so a path that starts no new operation ends it.
 */
#include "server/http/http_listener.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "protocol/wire.h"

namespace mivo::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;
using Tcp = asio::ip::tcp;

Request ToRequest(http::request<http::string_body>& message) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string_view target = message.target();
    // A view into the message, as is the target, so both are copied into the Request. Without the
    // exact prefix "Bearer " the token stays empty.
    const std::string_view authorization = message[http::field::authorization];
    return {.method = message.method_string(),
            .path = std::string(target.substr(0, target.find('?'))),
            .host = message[http::field::host],
            .token = std::string(authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : ""),
            .body = std::move(message.body())};
}

/// What of a request shapes the message that answers it.
struct Manner {
    bool keepAlive = false;
    bool headersOnly = false;
};

template <class Body>
http::message_generator ToMessage(const Response& response, typename Body::value_type body, Manner manner) {
    http::response<Body> message(static_cast<http::status>(response.status), 11, std::move(body));
    message.set(http::field::content_type, response.contentType);
    if (!response.date.empty()) message.set(http::field::date, response.date);
    message.keep_alive(manner.keepAlive);
    // Sets the content length from the body, so it must come before the body is dropped: the
    // answer to HEAD then states the length that GET would have.
    message.prepare_payload();
    if (manner.headersOnly) return http::response<http::string_body>(std::move(message.base()));
    return message;
}

http::message_generator ToMessage(Response response, Manner manner) {
    if (!response.file.empty()) {
        error_code error;
        http::file_body::value_type file;
        // Opened before a byte of the answer is sent, so that a failure can still become a 503
        // with a reason.
        file.open(response.file.c_str(), beast::file_mode::scan, error);
        if (!error) return ToMessage<http::file_body>(response, std::move(file), manner);
        response = ErrorResponse(Status::Unavailable, "The file cannot be read.");
    }
    return ToMessage<http::string_body>(response, std::move(response.body), manner);
}

/// One client. It lives for as long as an operation or a Responder holds it, and between requests keeps no buffers,
/// because most connections are listeners that only wait.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, const HttpListener::Handler& handler, std::chrono::milliseconds patience)
        : _stream(std::move(socket)), _handler(handler), _patience(patience) {}

    void Read() {
        // A parser serves one message only, so each request gets a new one. The buffer stays, as
        // it may already hold the start of the next request.
        _parser = std::make_unique<http::request_parser<http::string_body>>();
        _parser->body_limit(protocol::MaxRequestBytes);
        // Covers the whole wait for a request, including the idle time between two on a kept
        // connection.
        _stream.expires_after(_patience);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(error_code error) {
        if (error) return OnBadRequest(error);
        auto message = _parser->release();
        _parser.reset();
        // Gives back spare memory but keeps unread bytes, which belong to the next request.
        _buffer.shrink_to_fit();
        // Kept in the connection because the answer may be sent long after the message is gone.
        _manner = {.keepAlive = message.keep_alive(), .headersOnly = message.method() == http::verb::head};
        _handler(ToRequest(message), MakeResponder());
    }

    void OnBadRequest(error_code error) {
        const bool gone = error == http::error::end_of_stream || error == http::error::partial_message;
        // Errors outside the HTTP category come from the socket or its time-out. There is nobody
        // to answer then, and returning lets the connection go.
        if (gone || error.category() != make_error_code(http::error::end_of_stream).category()) return;
        const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
        // The default has keepAlive false: after a malformed request there is no telling where the
        // next one begins.
        _manner = {};
        Send(tooLarge ? ErrorResponse(Status::TooLarge, "The request is too large.")
                      : ErrorResponse(Status::BadRequest, "The request is not HTTP."));
    }

    // Each Responder remembers the count of answers at its making. The first call finds 0 equal to
    // 0 and sends, which raises the count to 1; a second call still carries 0 and is dropped, so
    // it cannot answer the next request by mistake. Posting to the executor keeps the count and
    // the stream on the connection's own thread.
    Responder MakeResponder() {
        return [self = shared_from_this(), executor = _stream.get_executor(), turn = _answered](Response response) {
            asio::post(executor, [self, turn, response = std::move(response)]() mutable {
                if (turn == self->_answered) self->Send(std::move(response));
            });
        };
    }

    void Send(Response response) {
        ++_answered;
        // Held in a member because the pieces being written point into it until the last one is
        // out.
        _message.emplace(ToMessage(std::move(response), _manner));
        WriteSome();
    }

    // Piece by piece, so that patience runs out on a client that takes nothing, and not on a long download.
    void WriteSome() {
        if (_message->is_done()) return OnWritten();
        error_code unreadable;
        const auto piece = _message->prepare(unreadable);
        // The head may already be on its way, so no error response can follow; the connection is
        // dropped and the client sees a short body.
        if (unreadable) return;
        _stream.expires_after(_patience);
        _stream.async_write_some(piece, [self = shared_from_this()](error_code error, std::size_t written) {
            if (error) return;
            // A write may take less than the piece offered; what is left comes back from the next
            // prepare.
            self->_message->consume(written);
            self->WriteSome();
        });
    }

    void OnWritten() {
        _message.reset();
        if (_manner.keepAlive) return Read();
        error_code ignored;
        _stream.socket().shutdown(Tcp::socket::shutdown_send, ignored);
        // Set once and not renewed by Drain, so a client that keeps sending is cut off when the
        // patience is over.
        _stream.expires_after(_patience);
        Drain();
    }

    // Closing with bytes unread would reset the connection, and the client might never see why it was refused.
    void Drain() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(4096), [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->Drain();
        });
    }

    beast::tcp_stream _stream;
    const HttpListener::Handler& _handler;
    std::chrono::milliseconds _patience;
    beast::flat_buffer _buffer;
    std::unique_ptr<http::request_parser<http::string_body>> _parser;
    std::optional<http::message_generator> _message;
    Manner _manner;
    std::uint64_t _answered = 0;
};

}  // namespace

// Raises the soft limit to the hard one, which needs no privilege. On failure the process goes on
// with the limit it had.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

using Contexts = std::vector<std::unique_ptr<asio::io_context>>;

/// Enough threads to parse and answer requests faster than the database takes their writes, and few enough to leave
/// it the cores.
Contexts MakeContexts() {
    // A quarter of the cores, from 1 to 4: 8 cores give 2 threads, 32 give 4, and 2 cores or an
    // unknown count, reported as 0, give 1.
    Contexts contexts(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u));
    for (auto& context : contexts) context = std::make_unique<asio::io_context>(1);
    return contexts;
}

/// A thread for clients has none at first, and must not end for that.
std::vector<asio::executor_work_guard<asio::io_context::executor_type>> KeepRunning(const Contexts& contexts) {
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    for (const auto& context : contexts) guards.push_back(asio::make_work_guard(*context));
    return guards;
}

// Each client lives on one of the threads, so that its requests and answers never meet on two; the acceptor lives on
// the first.
struct HttpListener::Loop {
    void Accept() {
        // Clients are dealt out in turn: with two contexts they go to 0, 1, 0, 1.
        asio::io_context& next = *clients[turn++ % clients.size()];
        acceptor.async_accept(next, [this](error_code error, Tcp::socket socket) {
            if (error) return AcceptLater();
            // A failure to set this is ignored, as the connection works without it.
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), handler, patience)->Read();
            Accept();
        });
    }

    // Out of file descriptors, most likely: trying again at once would spin.
    void AcceptLater() {
        pause.expires_after(std::chrono::milliseconds(100));
        pause.async_wait([this](error_code) { Accept(); });
    }

    // Connections refer to this handler, so it is declared before the contexts and outlives them.
    Handler handler;
    std::chrono::milliseconds patience{};
    Contexts clients = MakeContexts();
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> idle = KeepRunning(clients);
    // The acceptor and the timer belong to a context, so they are declared after the contexts and
    // destroyed before them.
    Tcp::acceptor acceptor{*clients.front()};
    asio::steady_timer pause{*clients.front()};
    std::size_t turn = 0;
    int port = 0;
    std::vector<std::thread> threads;
};

HttpListener::HttpListener(const std::string& host, int port, std::chrono::milliseconds patience)
    : _loop(std::make_unique<Loop>()) {
    _loop->patience = patience;
    try {
        asio::io_context& first = *_loop->clients.front();
        const auto found = Tcp::resolver(first).resolve(host, std::to_string(port));
        // Only the first address found is used. The socket listens from here on, so clients can
        // already queue before Start.
        _loop->acceptor = Tcp::acceptor(first, found.begin()->endpoint());
        // Read back from the socket, because port 0 asks the system to choose one.
        _loop->port = _loop->acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
    }
}

HttpListener::~HttpListener() {
    Stop();
}

void HttpListener::Start(Handler handler) {
    _loop->handler = std::move(handler);
    // The handler is in place and the first accept is pending before any thread runs, so neither
    // needs a lock.
    _loop->Accept();
    for (const auto& client : _loop->clients) _loop->threads.emplace_back([&context = *client] { context.run(); });
}

// Must not be called from a listener thread, which would then join itself. The exchange empties
// the list, so the second call, from the destructor, joins nothing. The contexts stay stopped, so
// a later Start would serve nobody.
void HttpListener::Stop() {
    for (const auto& client : _loop->clients) client->stop();
    for (std::thread& thread : std::exchange(_loop->threads, {})) thread.join();
}

int HttpListener::Port() const {
    return _loop->port;
}

}  // namespace mivo::server
