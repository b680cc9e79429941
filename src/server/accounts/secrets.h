// Tokens and passwords. The database sees neither, only their hashes.
#pragma once

#include <string>
#include <string_view>

namespace mivo::server {

std::string NewToken();
/// A token is too long to guess, so a quick hash without salt is enough.
std::string HashToken(std::string_view token);

/// With scrypt and a fresh salt, which takes some tens of milliseconds.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

}  // namespace mivo::server
