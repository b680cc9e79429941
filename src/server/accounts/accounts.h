// Who a request comes from, and the ways of signing in. Each function throws Refusal when the answer is no.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

Account Authenticate(Storage& storage, const std::string& tokenHash);

protocol::Session SignInAsGuest(Storage& storage);
/// Opens the account that the credential's identity is linked to, or a new one when it is linked to none.
protocol::Session SignInWithCredential(Storage& storage, const protocol::Credential& credential);
/// Linking the same pair again succeeds.
protocol::Session LinkCredential(Storage& storage, const Account& account, const protocol::Credential& credential);

/// The slow half of a sandbox sign-in, which only reads: the identity, stored or yet to be.
Identity CheckTestAccount(Storage& storage, const protocol::TestAccount& asked);
/// The other half, which writes.
protocol::Credential IssueCredential(Storage& storage, const Identity& checked);

}  // namespace mivo::server
