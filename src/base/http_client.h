// The device's web client. Transfers run beside the game and report on the main thread, when it polls.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/bytes.h"

namespace mivo {

struct HttpResponse {
    /// 0 when no answer came; 200 for a local file that was read.
    int status = 0;
    /// Why the transfer broke or never began; empty when a whole answer came, whatever its status.
    std::string error;
    /// With an error: no byte of the request left the device, so the other side cannot have acted on it.
    bool unsent = false;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    Bytes body;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    /// Empty when there is none. Letter case does not matter.
    std::string Header(std::string_view name) const;
};

struct HttpRequest {
    std::string method = "GET";
    /// http, https, or file for a GET. Redirects are followed, but never to a file.
    std::string url;
    std::map<std::string, std::string> headers;
    Bytes body;
    /// Real seconds for the whole transfer; 0 for no limit.
    double timeout = 0;
    /// Real seconds that may pass with no connection, or no byte on it; 0 for no limit.
    double stallTimeout = 30;
    std::size_t maxResponseSize = std::size_t{256} << 20;
    /// Stays open to hear of changes: it has no stall limit, and is neither counted nor waited for.
    bool listening = false;
    /// When set, gets the body of a successful answer piece by piece, and the response's body stays empty.
    std::function<void(BytesView)> onData;
};

/// A view of one transfer, to watch or to cancel. Dropping it does not stop the transfer.
class HttpTransfer {
public:
    struct State;

    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// Whether it has been reported or cancelled, or there never was one.
    bool IsDone() const;
    /// Of the download, from 0 to 1.
    float Progress() const;
    /// Filled in once done.
    const HttpResponse& Response() const;
    /// No callback of it runs after this.
    void Cancel();

private:
    std::shared_ptr<State> _state;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// The run's client, which the frame loop polls.
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient();

    /// `done` runs in a later Poll, never in this call.
    HttpTransfer Send(HttpRequest request, Completion done = {});
    HttpTransfer Get(std::string url, Completion done = {});

    /// Moves the transfers on without blocking, and runs the callbacks that are due, the oldest request's first.
    void Poll();

    /// The requests that have not been reported, listening ones left out.
    int InFlight() const;
    /// Blocks until those have finished, and runs no callback: the next Poll reports them all, in the order they were
    /// sent. False when `limit` real seconds did not suffice.
    bool WaitUntilSettled(double limit = 60);

    /// While offline every transfer but a local file's fails, also those under way.
    void SetOffline(bool offline);
    bool IsOffline() const;

private:
    struct Session;
    std::unique_ptr<Session> _session;
};

/// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace mivo
