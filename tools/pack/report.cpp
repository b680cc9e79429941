/*
 * Keeps the mistakes in a sorted set behind a mutex, so that reports from several threads come out
 * in the same order each time and repeats fall together.
 */
#include "pack/report.h"

#include <fmt/format.h>

#include <algorithm>

namespace mivo::pack {

std::string Where::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

void Report::Error(const Where& where, std::string message) {
    const std::scoped_lock lock(_mutex);
    _errors.emplace(where, std::move(message));
}

bool Report::Failed() const {
    const std::scoped_lock lock(_mutex);
    return !_errors.empty();
}

std::vector<std::string> Report::Lines() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    lines.reserve(_errors.size());
    for (const auto& [where, message] : _errors) lines.push_back(fmt::format("{}: {}", where.ToString(), message));
    return lines;
}

}  // namespace mivo::pack
