/*
 * Runs the client against a scripted local server and local files. A request goes out through Send
 * or Get, WaitUntilSettled() waits for the network, and only Poll() delivers the callbacks, so a
 * test has to settle before it looks at results. Most tests use Fetch, which does all of this for
 * one request.
 */
#include "base/http_client.h"

#include <gmock/gmock.h>

#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        const HttpTransfer transfer = client.Send(std::move(request));
        Settle();
        return transfer.Response();
    }

    // Apart from Fetch because ASSERT_TRUE returns without a value and so needs a void function.
    void Settle() {
        ASSERT_TRUE(client.WaitUntilSettled());
        client.Poll();
    }

    std::string Script(const std::string& request) const {
        // Looks for the path in the request line only, which ends at the first carriage return; a
        // match in a header or the body does not count.
        const auto asks = [&](std::string_view path) { return request.find(path) < request.find('\r'); };
        if (asks("/moved")) return ScriptedServer::Answer(302, "", "Location: /echo\r\nX-Old: 1\r\n");
        if (asks("/steal")) return ScriptedServer::Answer(302, "", "Location: " + secretUrl + "\r\n");
        if (asks("/missing")) return ScriptedServer::Answer(404, "no");
        if (asks("/listen")) return "HTTP/1.1 200 OK\r\n\r\nnews";
        return ScriptedServer::Answer(200, request, "X-Kind:  echo \r\n");
    }

    // Order matters: secretUrl is built from the folder, and the client, declared last, is
    // destroyed before the server it talks to.
    TempFolder folder;
    const std::string secretUrl = "file://" + folder.Write("secret", "local").string();
    ScriptedServer server{[this](const std::string& request) { return Script(request); }};
    HttpClient client;
};

TEST_F(Http, SendsMethodHeadersAndBodyPastAnyProxy) {
    // Nothing is expected to listen on port 1, so the request would fail if the client went
    // through this proxy.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const Bytes body("a\0b", 3);
    const HttpResponse echo =
        Fetch({.method = "PUT", .url = server.Url(), .headers = {{"X-Name", "a\r\nX-Evil: 1"}}, .body = body});
    unsetenv("http_proxy");

    ASSERT_TRUE(echo.Ok()) << echo.error;
    EXPECT_EQ(echo.Header("X-KIND"), "echo");
    EXPECT_TRUE(echo.body.starts_with("PUT /"));
    // The line break is dropped from the value, so the text after it stays part of X-Name and does
    // not become a header of its own.
    EXPECT_THAT(echo.body, HasSubstr("X-Name: aX-Evil: 1\r\n"));
    EXPECT_EQ(ScriptedServer::BodyOf(echo.body), body);
    EXPECT_FALSE(IsLoopbackUrl("http://127.0.0.1.example.com/"));
}

TEST_F(Http, ReadsALocalFileButNeverAfterARedirectAndNeverWritesOne) {
    EXPECT_EQ(Fetch({.url = secretUrl}).body, "local");
    EXPECT_FALSE(Fetch({.url = secretUrl + "-not"}).Ok());
    EXPECT_FALSE(Fetch({.method = "PUT", .url = secretUrl, .body = "changed"}).Ok());

    const HttpResponse stolen = Fetch({.url = server.Url() + "/steal"});
    EXPECT_FALSE(stolen.Ok());
    EXPECT_EQ(stolen.body, "");

    const HttpResponse moved = Fetch({.url = server.Url() + "/moved"});
    EXPECT_TRUE(moved.body.starts_with("GET /echo"));
    // X-Old came with the redirect; only the headers of the final answer are kept.
    EXPECT_EQ(moved.Header("X-Old"), "");
}

TEST_F(Http, AnErrorStatusAnOversizedAnswerAndATimeOutAllFail) {
    const HttpResponse missing = Fetch({.url = server.Url() + "/missing"});
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.status, 404);
    EXPECT_THAT(Fetch({.url = server.Url(), .maxResponseSize = 10}).error, HasSubstr("too large"));
    // This answer states no length, so its end is not known while the connection stays open, and
    // the time-out has to end it.
    EXPECT_FALSE(Fetch({.url = server.Url() + "/listen", .timeout = 0.05}).Ok());
}

TEST_F(Http, ReportsInTheOrderSentAndNothingOfWhatWasCancelled) {
    std::vector<int> order;
    HttpTransfer third;
    client.Get(server.Url(), [&](const HttpResponse&) {
        order.push_back(1);
        // By now the third transfer has finished too and only waits to be reported, so cancelling
        // must still hold back its callback.
        third.Cancel();
    });
    client.Get(secretUrl, [&](const HttpResponse&) { order.push_back(2); });
    third = client.Get(secretUrl, [&](const HttpResponse&) { order.push_back(3); });

    ASSERT_TRUE(client.WaitUntilSettled());
    // Finished transfers count as in flight until Poll() has reported them.
    EXPECT_EQ(client.InFlight(), 3);
    client.Poll();
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(Http, AListenerStreamsUncountedUntilTheNetworkGoes) {
    Bytes heard;
    const HttpTransfer listener =
        client.Send({.url = server.Url() + "/listen", .listening = true, .onData = [&](BytesView d) { heard += d; }});
    // A listener is left out of the count, or waiting for the client to settle would wait for a
    // stream without an end.
    EXPECT_EQ(client.InFlight(), 0);
    while (heard != "news" && !listener.IsDone()) Settle();
    EXPECT_FALSE(listener.IsDone());

    client.SetOffline(true);
    EXPECT_FALSE(Fetch({.url = server.Url()}).Ok());
    EXPECT_TRUE(listener.IsDone() && !listener.Response().Ok());
    // Local files need no network and still load while offline.
    EXPECT_TRUE(Fetch({.url = secretUrl}).Ok());
    client.SetOffline(false);
    EXPECT_TRUE(Fetch({.url = server.Url()}).Ok());
}

}  // namespace
}  // namespace mivo
