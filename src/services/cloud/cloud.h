// The device's side of the game's server. Nothing here waits: answers come on the main thread, in a later frame.
#pragma once

#include "services/cloud/document_client.h"
#include "services/cloud/event_sender.h"

namespace mivo {

struct CloudSettings {
    /// "http://host:port"
    std::string url;
    /// Holds the sign-in and the unsent writes, which are good for one server's database only.
    Path folder;
};

class Cloud {
public:
    /// Makes the run's cloud. Without this it has no server, and every request fails.
    static void Open(CloudSettings settings);
    static Cloud& Current();

    explicit Cloud(CloudSettings settings);

    const std::string& Url() const { return _settings.url; }
    SignIn& Account() { return _signIn; }
    DocumentClient& Documents() { return _documents; }
    EventSender& Events() { return _events; }

    /// Calls a function of the server; answers nothing when that fails.
    void Call(std::string_view function, const protocol::Value& argument,
              std::function<void(std::optional<protocol::Value>)> done);

    /// Sends what is due. The run's cloud is polled by the world, once a frame.
    void Poll();

private:
    CloudSettings _settings;
    SignIn _signIn;
    DocumentClient _documents;
    EventSender _events;
    ServerLink _functions;
};

}  // namespace mivo
