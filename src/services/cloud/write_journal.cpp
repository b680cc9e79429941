/*
 * Keeps commits as lines of JSON in one file: Append adds to its end, Read parses them back in
 * that order, and Clear deletes the file.
 */
#include "services/cloud/write_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/strings.h"
#include "protocol/wire.h"

namespace mivo {

std::vector<protocol::Commit> WriteJournal::Read() const {
    std::vector<protocol::Commit> commits;
    const Bytes text = ReadFile(_file).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const auto json = protocol::Decode(line);
        // Since each line is preceded by its break, "\nA\nB" splits into an empty piece, A and B;
        // the empty one is skipped like a damaged line.
        if (auto commit = json ? protocol::As<protocol::Commit>(*json) : std::nullopt)
            commits.push_back(std::move(*commit));
    }
    return commits;
}

bool WriteJournal::Append(const protocol::Commit& commit) const {
    // The line break comes first, so that a line cut short does not spoil the next.
    const std::string line = "\n" + protocol::Encode(commit);
    const int file =
        open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, static_cast<int>(FileMode::Private));
    if (file < 0) return false;
    const bool written = write(file, line.data(), line.size()) == std::ssize(line);
    // Closing comes first in the condition, so the file is closed even after a failed or partial
    // write.
    return close(file) == 0 && written;
}

void WriteJournal::Clear() const {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
}

}  // namespace mivo
