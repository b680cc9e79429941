// Applying a commit: all of it or none, and once however often it arrives.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

struct Verdict {
    protocol::Outcome outcome = protocol::Outcome::Applied;
    /// Why it was not applied.
    std::string reason;
};

/// Runs inside a transaction that holds the account. Throws Refusal for a commit that is not well formed.
Verdict ApplyCommit(Storage& storage, const Account& account, const protocol::Commit& commit);

}  // namespace mivo::server
