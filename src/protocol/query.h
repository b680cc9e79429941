// A question to one collection: which documents, in what order, how many.
#pragma once

#include <vector>

#include "protocol/document.h"

namespace mivo::protocol {

constexpr int MaxQueryLimit = 1000;

struct Filter {
    std::string field;
    Value equals;
};

struct Order {
    std::string field;
    bool descending = false;

    bool operator==(const Order&) const = default;
};

struct Query {
    std::string collection;
    std::vector<Filter> where;
    /// Documents that tie come in the order of their paths.
    std::vector<Order> orderBy;
    int limit = MaxQueryLimit;
};

/// The query's answer among these documents, which may be of any collection.
std::vector<Document> Select(const Query& query, std::vector<Document> documents);

}  // namespace mivo::protocol
