/*
 * Drives transfers through one curl multi handle and reports them from the polling thread. Sending
 * puts a state in the session's list; pumping lets curl fill it and marks it finished; a poll then
 * runs its callbacks and marks it done; the next poll's sweep drops it. Waiting only pumps, which
 * is why it runs no callback. Going offline finishes transfers early, but they are reported by the
 * same route.
 */
#include "base/http_client.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "base/http_transfer.h"
#include "base/per_run.h"

namespace mivo {
namespace {

using State = HttpTransfer::State;

constexpr const char* OfflineError = "The network is unreachable";

/// Runs the transfer's callbacks, any of which may send, cancel or poll.
void Report(State& state) {
    // The pieces are taken out before the call, so a poll from within the callback cannot deliver
    // them twice. That callback may also cancel, hence the second look at `done` below.
    if (!state.done && !state.undelivered.empty()) state.request.onData(std::exchange(state.undelivered, {}));
    if (state.done || !state.finished) return;
    // Set before the completion runs, so that a nested poll does not report again. The completion
    // is moved out because that poll's sweep clears the field.
    state.done = true;
    if (const auto completion = std::exchange(state.completion, {})) completion(state.response);
}

}  // namespace

struct HttpClient::Session {
    CURLM* multi = curl_multi_init();
    /// In the order they were sent.
    std::vector<std::shared_ptr<State>> transfers;
    bool offline = false;

    ~Session() {
        // Cancelling marks the remaining transfers done, so the sweep detaches their handles,
        // which must happen before the multi handle is cleaned up.
        for (const auto& state : transfers) HttpTransfer(state).Cancel();
        Sweep();
        curl_multi_cleanup(multi);
    }

    void Detach(State& state) const {
        if (state.handle) curl_multi_remove_handle(multi, state.handle.get());
        state.handle.reset();
    }

    /// Lets go of what is done, callbacks included: they may hold the transfer that holds them.
    void Sweep() {
        // Stable, because callbacks are due in the order of sending.
        const auto done = std::ranges::stable_partition(transfers, [](const auto& state) { return !state->done; });
        const std::vector swept(done.begin(), done.end());
        transfers.erase(done.begin(), done.end());
        for (const auto& state : swept) {
            Detach(*state);
            state->completion = {};
            state->request.onData = {};
        }
    }

    void Pump() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            State* state = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
            // A cancelled transfer is finished already, and curl's late result must not replace
            // its error. The result is read before detaching, since the message does not outlive
            // its handle's removal.
            if (!state->finished) state->Finish(message->data.result);
            Detach(*state);
        }
    }

    bool Settled() const {
        return std::ranges::all_of(transfers,
                                   [](const auto& state) { return state->finished || state->request.listening; });
    }
};

HttpClient& HttpClient::Instance() {
    return PerRun<HttpClient>();
}

HttpClient::HttpClient() {
    // A static, so that curl's global setup runs once however many clients are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _session = std::make_unique<Session>();
}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Send(HttpRequest request, Completion done) {
    const auto state = _session->transfers.emplace_back(std::make_shared<State>());
    state->request = std::move(request);
    state->completion = std::move(done);
    if (_session->offline && !state->IsLocal()) {
        // No handle is made here, so the response counts as unsent. The completion still waits for
        // a poll.
        state->Fail(OfflineError);
    } else {
        state->Prepare();
        curl_multi_add_handle(_session->multi, state->handle.get());
    }
    return HttpTransfer(state);
}

HttpTransfer HttpClient::Get(std::string url, Completion done) {
    return Send({.url = std::move(url)}, std::move(done));
}

void HttpClient::Poll() {
    _session->Sweep();
    if (_session->transfers.empty()) return;
    _session->Pump();
    // Works on a copy, because a callback may send and so make the list grow. The copied pointers
    // also keep the states alive if a nested poll sweeps them.
    for (const auto& state : std::vector(_session->transfers)) Report(*state);
}

int HttpClient::InFlight() const {
    const auto counted = [](const auto& state) { return !state->done && !state->request.listening; };
    return static_cast<int>(std::ranges::count_if(_session->transfers, counted));
}

bool HttpClient::WaitUntilSettled(double limit) {
    // The machine's own clock, since the game's may be standing still for this very wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!_session->Settled()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Returns early when a connection stirs. Otherwise it waits 50 ms, so the deadline can be
        // overrun by about that much.
        curl_multi_poll(_session->multi, nullptr, 0, 50, nullptr);
        _session->Pump();
    }
    return true;
}

void HttpClient::SetOffline(bool offline) {
    _session->offline = offline;
    if (!offline) return;
    for (const auto& state : _session->transfers) {
        if (state->finished || state->IsLocal()) continue;
        // Fails before it detaches: while the handle is there, the response does not claim to be
        // unsent.
        state->Fail(OfflineError);
        _session->Detach(*state);
    }
}

bool HttpClient::IsOffline() const {
    return _session->offline;
}

}  // namespace mivo
