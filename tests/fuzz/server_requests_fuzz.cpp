#include <condition_variable>
#include <mutex>

#include "base/scratch_folder.h"
#include "base/strings.h"
#include "fuzz_target.h"
#include "protocol/messages.h"
#include "protocol/wire.h"
#include "server/api.h"

namespace mivo {
namespace {

using namespace server;

/// One server on a database of its own, and a guest's token to make requests as a player.
struct Host {
    Host() {
        if (!WriteFileQuickly(folder / "content/Android/Live/1.0.0/GameText.json", "[]")) fuzz::Broken("no content");
        options.database = folder / "server.db";
        options.content = folder / "content";
        options.syncToDisk = false;
        options.listenTime = std::chrono::milliseconds(1);
        api.emplace(options);
        const Response guest = Ask({.method = "POST", .path = protocol::route::Guest, .body = "{}"});
        const protocol::Value session = protocol::Decode(guest.body).value_or(protocol::Value());
        token = protocol::TextField(session, "token");
        account = protocol::TextField(session, "account");
        if (token.empty() || account.empty()) fuzz::Broken("no guest");
    }

    /// Waits for the answer, which may come from another thread.
    Response Ask(const Request& request) {
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<Response> response;
        api->Handle(request, [&](Response given) {
            const std::lock_guard lock(mutex);
            if (!response) response = std::move(given);
            answered.notify_one();
        });
        std::unique_lock lock(mutex);
        answered.wait(lock, [&] { return response.has_value(); });
        return std::move(*response);
    }

    ScratchFolder folder;
    Options options;
    std::optional<Api> api;
    std::string token;
    std::string account;
};

constexpr const char* Routes[] = {
    protocol::route::Guest,  protocol::route::SignIn, protocol::route::Link,   protocol::route::TestAccount,
    protocol::route::Get,    protocol::route::Query,  protocol::route::Commit, protocol::route::Changes,
    protocol::route::Events, "/functions/echo",       "/functions/none",
};

/// The first byte picks the route, or a GET of a path that the input spells; the second picks the token. "$ME" in the
/// body stands for the guest's account, so that writes to the guest's own documents get past the rights.
MIVO_FUZZ_TARGET(server_requests) {
    static Host host;
    if (input.size() < 2) return;
    const auto route = static_cast<unsigned char>(input[0]);
    const auto token = static_cast<unsigned char>(input[1]) % 3;
    Request request{.method = "POST", .host = "127.0.0.1", .body = Bytes(input.substr(2))};
    if (route < std::size(Routes) * 16) {
        request.path = Routes[route % std::size(Routes)];
    } else {
        const std::size_t end = std::min(request.body.find('\n'), request.body.size());
        request.method = route % 2 ? "GET" : "HEAD";
        request.path = request.body.substr(0, end);
        request.body.erase(0, end);
    }
    for (std::size_t at; (at = request.body.find("$ME")) != std::string::npos;)
        request.body.replace(at, 3, host.account);
    request.token = token == 0 ? host.token : token == 1 ? "" : "not-a-token";

    const Response response = host.Ask(request);
    const int status = static_cast<int>(response.status);
    MIVO_FUZZ_REQUIRE(status >= 200 && status < 600);
    MIVO_FUZZ_REQUIRE(status != 500);
    // Only the content folder is served, however the path is spelled.
    if (!response.file.empty()) {
        const Path file = std::filesystem::weakly_canonical(response.file);
        const Path root = std::filesystem::weakly_canonical(host.options.content);
        MIVO_FUZZ_REQUIRE(std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end());
    }
    // Every refusal names its reason; every answer to a POST is a JSON object.
    if (request.method == "POST") {
        const std::optional<protocol::Value> body = protocol::Decode(response.body);
        MIVO_FUZZ_REQUIRE(body && body->is_object());
        if (status >= 400) MIVO_FUZZ_REQUIRE(!protocol::TextField(*body, protocol::ErrorKey).empty());
    }
}

}  // namespace
}  // namespace mivo
