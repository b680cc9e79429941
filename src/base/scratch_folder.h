// A new folder of its own, among the system's temporary files or in another folder, removed with all it holds when its
// owner ends.
#pragma once

#include "base/files.h"

namespace mivo {

/// What fails throws std::runtime_error.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& Root() const { return _root; }
    Path operator/(const Path& name) const { return _root / name; }

    /// Writes a file in the folder and gives its full path.
    Path Write(const Path& name, BytesView content) const;

private:
    Path _root;
};

}  // namespace mivo
