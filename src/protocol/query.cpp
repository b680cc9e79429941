/*
 * Answers a query over a list of documents held in memory. Select drops what does not match, sorts
 * the rest and only then cuts to the limit, so that the limit keeps the first ones in the query's
 * order.
 */
#include "protocol/query.h"

#include <algorithm>

namespace mivo::protocol {
namespace {

bool Matches(const Query& query, const Document& document) {
    // An absent field reads as null, so a filter that asks for null also matches documents without
    // the field.
    const auto holds = [&](const Filter& filter) { return ValueField(document.fields, filter.field) == filter.equals; };
    return document.Exists() && document.Collection() == query.collection && std::ranges::all_of(query.where, holds);
}

bool ComesBefore(const Query& query, const Document& first, const Document& second) {
    for (const Order& order : query.orderBy) {
        const Value& a = ValueField(first.fields, order.field);
        const Value& b = ValueField(second.fields, order.field);
        if (a != b) return order.descending ? b < a : a < b;
    }
    // Paths settle ties, so the order does not depend on how the input was arranged.
    return first.path < second.path;
}

}  // namespace

std::vector<Document> Select(const Query& query, std::vector<Document> documents) {
    std::erase_if(documents, [&](const Document& document) { return !Matches(query, document); });
    // A merge sort stays in bounds even where values of mixed types make the order inconsistent.
    std::ranges::stable_sort(documents, [&](const auto& a, const auto& b) { return ComesBefore(query, a, b); });
    // A negative limit counts as 0 and gives an empty answer.
    documents.resize(std::min<std::size_t>(documents.size(), std::max(query.limit, 0)));
    return documents;
}

}  // namespace mivo::protocol
