// What the game writes when a stage is cleared, in documents of the real shape and size.
#pragma once

#include "protocol/write.h"

namespace mivo::load {

/// A result is three commits in a row: a transaction on the user, a transaction on two items, and the ranking row.
constexpr int CommitsInResult = 3;

/// The writes of an account's commit of that number, counted from 1.
std::vector<protocol::Write> WritesOfCommit(const std::string& account, std::int64_t number);

}  // namespace mivo::load
