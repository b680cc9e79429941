/*
 * Posts JSON to the server and boils each HTTP outcome down to a Reply. Post and Listen build
 * their request in Request and hand it to Send, which keeps the transfer in _transfers and runs
 * the response through ToReply before the completion sees it. BackOff spaces out repeated attempts
 * by the monotonic clock.
 */
#include "services/cloud/server_link.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/codecs.h"
#include "base/random.h"
#include "protocol/messages.h"
#include "protocol/wire.h"

namespace mivo {
namespace {

using Fate = Reply::Fate;

constexpr double RequestTimeout = 20;
constexpr double StallTimeout = 10;
constexpr double ListenTimeout = 70;
// 16 * 1,048,576 bytes, or 16 MiB.
constexpr std::size_t MaxAnswerBytes = 16 << 20;
constexpr double FirstPause = 0.25;
constexpr double LongestPause = 5;

// The fate starts as Unknown and changes only on clear evidence, so that a write stays worth
// retrying. With an error text in the body, status 401 gives Unauthorized, 403 gives Refused, and
// 503 stays Unknown.
Reply ToReply(const HttpResponse& response) {
    if (!response.error.empty())
        return {.fate = response.unsent ? Fate::Unsent : Fate::Unknown, .error = response.error};
    Reply reply;
    if (auto body = protocol::Decode(response.body)) reply.body = std::move(*body);
    reply.error = protocol::TextField(reply.body, protocol::ErrorKey);
    if (response.Ok() && reply.body.is_object()) {
        reply.fate = Fate::Done;
    } else if (reply.error.empty()) {
        // A proxy's or a hotel's page, whatever its status, is not the server's word, and must not cost a write.
        reply.error = "The server's answer cannot be read.";
    } else if (response.status >= 400 && response.status < 500) {
        reply.fate = response.status == 401 ? Fate::Unauthorized : Fate::Refused;
    }
    return reply;
}

}  // namespace

ServerLink::ServerLink(std::string url) : _url(std::move(url)) {
    while (_url.ends_with('/')) _url.pop_back();
}

void ServerLink::Post(std::string_view route, const std::string& token, const protocol::Value& body, Completion done) {
    Send(Request(route, token, body), std::move(done));
}

void ServerLink::Listen(std::string_view route, const std::string& token, const protocol::Value& body,
                        Completion done) {
    HttpRequest request = Request(route, token, body);
    request.listening = true;
    request.timeout = ListenTimeout;
    Send(std::move(request), std::move(done));
}

void ServerLink::CancelAll() {
    // The member is emptied before the first Cancel, so anything a cancellation sets off cannot
    // disturb the list being walked.
    for (HttpTransfer& transfer : std::exchange(_transfers, {})) transfer.Cancel();
}

bool ServerLink::IsBusy() const {
    return !std::ranges::all_of(_transfers, &HttpTransfer::IsDone);
}

void ServerLink::Send(HttpRequest request, Completion done) {
    // Finished transfers are dropped only here. Some may linger until the next request, which is
    // why IsBusy asks them whether they are done instead of checking for an empty list.
    std::erase_if(_transfers, std::mem_fn(&HttpTransfer::IsDone));
    _transfers.push_back(HttpClient::Instance().Send(
        std::move(request), [done = std::move(done)](const HttpResponse& response) { done(ToReply(response)); }));
}

HttpRequest ServerLink::Request(std::string_view route, const std::string& token, const protocol::Value& body) const {
    HttpRequest request{.method = "POST",
                        .url = _url + std::string(route),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = protocol::Encode(body),
                        .timeout = RequestTimeout,
                        .stallTimeout = StallTimeout,
                        .maxResponseSize = MaxAnswerBytes};
    // Without a token the header is left out altogether, as when nobody is signed in yet.
    if (!token.empty()) request.headers["Authorization"] = "Bearer " + token;
    return request;
}

void BackOff::Failed() {
    // The exponent is the count of earlier failures: the pauses run 0.25, 0.5, 1, 2 and 4 seconds,
    // and from the sixth failure on, where doubling would give 8, they stay at 5.
    _until = Clock::Monotonic() + std::min(FirstPause * std::exp2(_failures++), LongestPause);
}

bool BackOff::IsOver() const {
    return Clock::Monotonic() >= _until;
}

std::string NewWriterName() {
    // Twelve bytes make 24 hex digits.
    return ToHex(SecureRandomBytes(12));
}

}  // namespace mivo
