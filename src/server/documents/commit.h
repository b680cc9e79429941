// Applying a commit: all of it or none, and once however often it arrives.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

struct Verdict {
    protocol::Outcome outcome = protocol::Outcome::Applied;
    /// Why it was not applied.
    std::string reason;
    /// The documents changed since the commit's `since`, its own included.
    std::vector<protocol::Document> changed;
};

/// Throws Refusal for a commit that is not well formed; the functions below take only one that is.
void CheckForm(const protocol::Commit& commit);

/// What applying it will read.
Hold HoldFor(const protocol::Commit& commit);

/// Runs inside a transaction that holds the account.
Verdict ApplyCommit(Storage& storage, const Account& account, const protocol::Commit& commit);

}  // namespace mivo::server
