/*
 * Turns tokens and credentials into accounts, and opens sessions. A sandbox sign-in passes through
 * three calls: CheckTestAccount verifies the password, IssueCredential stores the identity and
 * hands out a credential, and SignInWithCredential or LinkCredential trades that for an account.
 * State lives in Storage alone, where tokens and credentials are found by their hash.
 */
#include "server/accounts/accounts.h"

#include <algorithm>

#include "base/clock.h"
#include "base/codecs.h"
#include "base/random.h"
#include "base/strings.h"
#include "server/accounts/secrets.h"
#include "server/http/exchange.h"

namespace mivo::server {
namespace {

using protocol::Session;

constexpr std::size_t MinNameLength = 3;
constexpr std::size_t MaxNameLength = 32;
constexpr std::size_t MinPasswordLength = 4;
constexpr std::size_t MaxPasswordLength = 128;

// Capitals are not allowed. CheckTestAccount lowers the name before it asks, but not the provider,
// so a provider written with a capital is refused.
bool IsName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return name.size() >= MinNameLength && name.size() <= MaxNameLength && std::ranges::all_of(name, allowed);
}

std::string EmailOf(const Identity& identity) {
    return fmt::format("{}@{}.test", identity.name, identity.provider);
}

std::string NewAccount(Storage& storage) {
    std::string account = ToHex(SecureRandomBytes(14));
    storage.AddAccount(account);
    return account;
}

// The token itself leaves only in the returned session. Storage gets its hash, so a lost token
// cannot be read back and needs a new session.
Session OpenSession(Storage& storage, const std::string& account, std::string email) {
    Session session{.account = account, .token = NewToken(), .email = std::move(email)};
    storage.AddSession(HashToken(session.token), account);
    return session;
}

Identity IdentityOf(Storage& storage, const protocol::Credential& credential) {
    auto identity = storage.FindCredential(HashToken(credential.credential), Clock::UtcNow());
    if (!identity) throw Refusal(Status::Forbidden, "The credential is unknown or has expired.");
    return *identity;
}

}  // namespace

Account Authenticate(Storage& storage, const std::string& tokenHash) {
    auto account = storage.FindSession(tokenHash);
    if (!account) throw Refusal(Status::Unauthorized, "The token is unknown.");
    return *account;
}

Session SignInAsGuest(Storage& storage) {
    return OpenSession(storage, NewAccount(storage), "");
}

Session SignInWithCredential(Storage& storage, const protocol::Credential& credential) {
    Identity identity = IdentityOf(storage, credential);
    if (identity.account.empty()) {
        identity.account = NewAccount(storage);
        // A failure here means that the identity gained an account after it was read. Going on
        // would sign the player in to a new account that his identity does not lead to.
        if (!storage.LinkIdentity(identity, identity.account)) throw StorageError("an identity was linked meanwhile");
    }
    return OpenSession(storage, identity.account, EmailOf(identity));
}

Session LinkCredential(Storage& storage, const Account& account, const protocol::Credential& credential) {
    const Identity identity = IdentityOf(storage, credential);
    // When the identity already belongs to this account, the first test fails and nothing is
    // written.
    if (identity.account != account.id && !storage.LinkIdentity(identity, account.id)) {
        throw Refusal(Status::Conflict, "One of the two accounts is linked to another already.");
    }
    // The token stays empty, as no session is opened: the caller goes on with the one he has.
    return {.account = account.id, .email = EmailOf(identity)};
}

Identity CheckTestAccount(Storage& storage, const protocol::TestAccount& asked) {
    const std::string name = ToLower(asked.name);
    if (!IsName(asked.provider)) throw Refusal(Status::BadRequest, "That is not the name of a provider.");
    if (!IsName(name)) throw Refusal(Status::BadRequest, "A name has 3 to 32 letters or digits.");
    if (asked.password.size() < MinPasswordLength || asked.password.size() > MaxPasswordLength) {
        throw Refusal(Status::BadRequest, "A password has 4 to 128 characters.");
    }
    const auto stored = storage.FindIdentity(asked.provider, name);
    // An unknown name is not refused. It yields an identity without an account, which exists only
    // in memory until IssueCredential stores it.
    if (!stored) return {.provider = asked.provider, .name = name, .passwordHash = HashPassword(asked.password)};
    if (!PasswordMatches(asked.password, stored->passwordHash)) {
        throw Refusal(Status::Forbidden, "That name has another password.");
    }
    return *stored;
}

// For an identity that was read from storage, AddIdentity adds nothing and the hashes agree, so a
// credential is issued. If two callers check the same new name at once, the later one gets the
// conflict even with the same password, because each hash has its own salt.
protocol::Credential IssueCredential(Storage& storage, const Identity& checked) {
    // Someone else may have taken the name since it was checked.
    if (!storage.AddIdentity(checked) &&
        storage.FindIdentity(checked.provider, checked.name).value().passwordHash != checked.passwordHash) {
        throw Refusal(Status::Conflict, "That name has just been taken.");
    }
    const std::string credential = NewToken();
    storage.AddCredential(HashToken(credential), checked, Clock::UtcNow());
    return {credential};
}

}  // namespace mivo::server
