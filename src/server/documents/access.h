// The access rules: whose a path is, and what may be stored there.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

/// Whether the path is the account's user document, or lies under it.
bool IsUnderUser(const Account& account, std::string_view path);

/// Why the account may not leave this document behind; nothing when it may. The first user document with a uid gives
/// the account that uid, which the caller has yet to claim.
std::optional<std::string> CheckWritten(Account& account, const protocol::Document& document);

/// Whether the path is one that the account writes, and so one that its transactions may read.
bool Owns(const Account& account, std::string_view path);

}  // namespace mivo::server
