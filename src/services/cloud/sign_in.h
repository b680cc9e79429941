// Who the player is to the server. It outlives the run, in a file that only the player can read.
#pragma once

#include "base/files.h"
#include "engine/scene/event.h"
#include "protocol/messages.h"
#include "services/cloud/server_link.h"

namespace mivo {

class SignIn {
public:
    /// `error` is empty on success, else a sentence for the player.
    using Completion = std::function<void(const std::string& error)>;
    using CredentialCompletion = std::function<void(const std::string& credential, const std::string& error)>;

    SignIn(const std::string& url, Path file);

    bool IsSignedIn() const { return !_session.account.empty(); }
    /// All empty while signed out.
    const protocol::Session& Session() const { return _session; }
    /// Raised when the account has changed, before the completion of whatever changed it.
    Event<> changed;

    void AsGuest(Completion done);
    void WithCredential(const std::string& credential, Completion done);
    /// Ties the provider's account to the one that is signed in. Fails when either is tied to another.
    void Link(const std::string& credential, Completion done);
    void SignOut();
    /// For a token that the server does not know: signs out, but keeps the file as "<name>.refused".
    void Reject();

    /// Opens an account at a sandbox provider, making it if the name is new.
    void RequestTestCredential(const protocol::TestAccount& account, CredentialCompletion done);

private:
    void Open(std::string_view route, const protocol::Value& body, Completion done);
    std::string Adopt(const Reply& reply);

    ServerLink _link;
    Path _file;
    protocol::Session _session;
};

}  // namespace mivo
