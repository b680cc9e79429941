/*
 * Holds the player's session in memory and in a file, and replaces both when the server answers
 * with another. AsGuest, WithCredential and Link differ only in route and body: they share Open,
 * which sends the current token, and Adopt, which checks the answer, writes the file and only then
 * changes _session. Completions may capture this, because _link cancels its transfers when it is
 * destroyed with the object.
 */
#include "services/cloud/sign_in.h"

#include "protocol/wire.h"

namespace mivo {
namespace {

using protocol::Session;

constexpr const char* Unreadable = "The server's answer cannot be read.";

// The account's id names a file, so it is held to what a path segment may be.
std::optional<Session> ReadSession(const protocol::Value& json) {
    auto session = protocol::As<Session>(json);
    return session && protocol::IsWriterName(session->account) ? session : std::nullopt;
}

}  // namespace

SignIn::SignIn(const std::string& url, Path file) : _link(url), _file(std::move(file)) {
    // A file that is missing or holds no valid session leaves _session empty, which counts as
    // signed out.
    const auto stored = protocol::Decode(ReadFile(_file).value_or(""));
    if (const auto session = stored ? ReadSession(*stored) : std::nullopt) _session = *session;
}

void SignIn::AsGuest(Completion done) {
    Open(protocol::route::Guest, protocol::Value::object(), std::move(done));
}

void SignIn::WithCredential(const std::string& credential, Completion done) {
    Open(protocol::route::SignIn, protocol::Credential{credential}, std::move(done));
}

void SignIn::Link(const std::string& credential, Completion done) {
    Open(protocol::route::Link, protocol::Credential{credential}, std::move(done));
}

void SignIn::SignOut() {
    if (!IsSignedIn()) return;
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
    // Cleared before the event, so that whoever hears it already finds nobody signed in.
    _session = {};
    changed.Raise();
}

void SignIn::Reject() {
    std::error_code ignored;
    // The rename must come first, since SignOut deletes whatever is still at _file. The suffix is
    // added to the name itself: "a.json" becomes "a.json.refused".
    std::filesystem::rename(_file, Path(_file) += ".refused", ignored);
    SignOut();
}

void SignIn::RequestTestCredential(const protocol::TestAccount& account, CredentialCompletion done) {
    _link.Post(protocol::route::TestAccount, "", account, [done = std::move(done)](const Reply& reply) {
        const auto answer = protocol::As<protocol::Credential>(reply.body);
        if (reply.Done() && answer) return done(answer->credential, "");
        done("", reply.Done() ? Unreadable : reply.error);
    });
}

void SignIn::Open(std::string_view route, const protocol::Value& body, Completion done) {
    _link.Post(route, _session.token, body, [this, done = std::move(done)](const Reply& reply) { done(Adopt(reply)); });
}

std::string SignIn::Adopt(const Reply& reply) {
    if (!reply.Done()) return reply.error;
    auto session = ReadSession(reply.body);
    // The server may leave out the token when the account stays the same, and the one in hand is
    // then kept. For any other account an empty token makes the answer unreadable.
    if (session && session->token.empty() && session->account == _session.account) session->token = _session.token;
    if (!session || session->token.empty()) return Unreadable;
    // A guest whose token is not on the disk would lose everything with the end of the run.
    if (!WriteFileAtomically(_file, protocol::Encode(*session), FileMode::Private)) {
        return "The sign-in cannot be saved on this device.";
    }
    // Worked out before the move overwrites the old account. An answer for the same account
    // updates the session without raising the event.
    const bool another = session->account != _session.account;
    _session = std::move(*session);
    if (another) changed.Raise();
    return "";
}

}  // namespace mivo
