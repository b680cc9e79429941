/*
 * Translates one request into curl options and curl's callbacks back into a response. Preparing
 * sets up the handle with raw pointers into the state, so the state must stay in place until the
 * handle is gone. While curl runs, the callbacks fill in headers, body and progress. The transfer
 * then ends in one of two ways: with curl's result, or with a reason given from outside.
 */
#include "base/http_transfer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/strings.h"

namespace mivo {
namespace {

using State = HttpTransfer::State;

constexpr long MaxRedirects = 8;

int StatusOf(const State& state) {
    long status = 0;
    curl_easy_getinfo(state.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::size_t OnBody(char* data, std::size_t, std::size_t size, State* state) {
    // Pieces go to the callback only for a status below 300, so an error's text still ends up in
    // the response. A local file has status 0 and is streamed too.
    const bool streamed = state->request.onData && StatusOf(*state) < 300;
    Bytes& target = streamed ? state->undelivered : state->response.body;
    if (target.size() + size > state->request.maxResponseSize) {
        state->response.error = "The answer is too large";
        // Taking fewer bytes than offered makes curl abort the transfer. Its general write error
        // does not replace the message set here.
        return 0;
    }
    target.append(data, size);
    return size;
}

std::size_t OnHeader(char* data, std::size_t, std::size_t size, State* state) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        state->response.headers.clear();  // Those so far were a redirect's.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        // Only the first colon divides, so a value may contain more of them. A header that comes
        // twice keeps its last value.
        state->response.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return size;
}

int OnProgress(State* state, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown. Progress then stays where it is until a
    // successful end sets it to 1.
    if (total > 0) state->progress = std::min(1.0f, static_cast<float>(received) / static_cast<float>(total));
    return 0;
}

void SetRoute(CURL* handle, const State& state) {
    const HttpRequest& request = state.request;
    const bool readsFile = state.IsLocal() && request.method == "GET";
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // A file address with another method than GET is left with web protocols only, so curl refuses
    // it.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, readsFile ? "file" : "http,https");
    // A request that began encrypted may not be redirected to plain http; one that began with http
    // may go to either.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    if (IsLoopbackUrl(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void SetMessage(CURL* handle, State& state) {
    const HttpRequest& request = state.request;
    if (request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        // The size is given because a body may contain zero bytes, at which curl would otherwise
        // stop.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Curl does not copy this body. It reads the request's own bytes, which must not change or
        // move during the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        // By default curl turns a POST into a GET after a 301 or 302, which would lose the body.
        curl_easy_setopt(handle, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        // Setting a body has made this a POST; for PUT and the like only the method's name is
        // replaced.
        if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // An empty "Expect" spares a large body the wait for a go-ahead.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = fmt::format("{}: {}", name, value);
        // A line break would start another header: "a\r\nX: b" as a value becomes "aX: b" and
        // stays on its line.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        lines = curl_slist_append(lines, line.c_str());
    }
    // Curl keeps only a pointer to the list, so the state owns it. It is declared before the
    // handle and therefore freed after it.
    state.headerLines.reset(lines);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, lines);
}

void SetLimits(CURL* handle, const HttpRequest& request) {
    // Keeps curl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(request.timeout * 1000));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::lround(request.stallTimeout * 1000));
    // A listening transfer may be silent for long, so only the limit on connecting applies to it.
    if (request.listening) return;
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl takes whole seconds here. Rounding up turns 0.4 into 1, where plain rounding would give
    // 0 and switch the limit off.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.stallTimeout)));
}

void SetCallbacks(CURL* handle, State& state) {
    // The client gets from a curl message back to its state through this pointer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &state);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    // Curl calls the progress function only when this is switched off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace

bool State::IsLocal() const {
    return request.url.starts_with("file://");
}

void State::Prepare() {
    handle.reset(curl_easy_init());
    SetRoute(handle.get(), *this);
    SetMessage(handle.get(), *this);
    SetLimits(handle.get(), request);
    SetCallbacks(handle.get(), *this);
}

void State::Finish(CURLcode result) {
    finished = true;
    // Reading a file yields no status code, so success is reported as 200.
    response.status = IsLocal() && result == CURLE_OK ? 200 : StatusOf(*this);
    long sent = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_REQUEST_SIZE, &sent);
    // Curl counts the request bytes it has sent. A failed connection leaves 0, while a broken
    // answer comes after some were sent.
    response.unsent = result != CURLE_OK && sent == 0;
    if (result == CURLE_OK) progress = 1;
    if (result != CURLE_OK && response.error.empty()) response.error = curl_easy_strerror(result);
}

void State::Fail(std::string reason) {
    finished = true;
    response.error = std::move(reason);
    // Once there is a handle, bytes may have left already, so nothing is promised.
    response.unsent = !handle;
}

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? "" : found->second;
}

bool HttpTransfer::IsDone() const {
    return !_state || _state->done;
}

float HttpTransfer::Progress() const {
    return _state ? _state->progress : 0;
}

const HttpResponse& HttpTransfer::Response() const {
    // A static, so that the reference stays valid for a view without a transfer.
    static const HttpResponse none{.error = "Nothing was sent"};
    return _state ? _state->response : none;
}

void HttpTransfer::Cancel() {
    if (IsDone()) return;
    // The handle stays with curl until the client's next sweep, since this may be called from
    // within a callback. Marking it done is what keeps the callbacks from running.
    _state->Fail("Cancelled");
    _state->done = true;
}

bool IsLoopbackUrl(const std::string& url) {
    // Curl's parser finds the real host, so a user name or path that looks like a local one does
    // not count.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = ToLower(text);
    curl_free(text);
    // "127.example" starts with "127." as well, but its letters rule it out.
    const bool numeric = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

}  // namespace mivo
