// The mistakes found in the content, each with its file and line.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace mivo::pack {

struct Where {
    std::filesystem::path file;
    /// From 1; 0 stands for the file as a whole.
    int line = 0;

    std::string ToString() const;
    auto operator<=>(const Where&) const = default;
};

/// The line, from 1, on which the byte at `offset` stands.
int LineAt(std::string_view text, std::ptrdiff_t offset);

/// Safe to use from any thread.
class Report {
public:
    void Error(const Where& where, std::string message);
    bool Failed() const;
    /// "file:line: message", by file and line, each mistake once.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::set<std::pair<Where, std::string>> _errors;
};

}  // namespace mivo::pack
