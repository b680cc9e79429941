// The collections and keys that the server's access rules and its ranking index know by name.
#pragma once

#include "protocol/query.h"

namespace mivo::protocol {

constexpr const char* UsersCollection = "users";
constexpr const char* RankingCollection = "ranking";

/// The player's number, in the user document and the ranking row. It is also the id of the ranking row.
constexpr const char* UidKey = "uid";
constexpr const char* AccountKey = "userId";
constexpr const char* RankStageKey = "lastClearStageKey";
constexpr const char* RankDateKey = "clearDate";

inline std::string UserPath(std::string_view account) {
    return std::string(UsersCollection).append("/").append(account);
}

inline std::string RankingPath(std::string_view uid) {
    return std::string(RankingCollection).append("/").append(uid);
}

/// The best players first. The ranking answers no other order.
inline Query RankingQuery(int limit = MaxQueryLimit) {
    return {.collection = RankingCollection, .orderBy = {{RankStageKey, true}, {RankDateKey, false}}, .limit = limit};
}

}  // namespace mivo::protocol
