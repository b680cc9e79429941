// The commits that the server may not have yet, kept in a file so that the next run sends them.
#pragma once

#include "base/files.h"
#include "protocol/messages.h"

namespace mivo {

/// One line a commit, appended without waiting for the disk. A commit stays until all are answered: sending one again
/// is harmless, as the server knows its number.
class WriteJournal {
public:
    explicit WriteJournal(Path file = {}) : _file(std::move(file)) {}

    /// In order. A line that a crash or a full disk cut short is left out.
    std::vector<protocol::Commit> Read() const;
    bool Append(const protocol::Commit& commit) const;
    void Clear() const;

private:
    Path _file;
};

}  // namespace mivo
