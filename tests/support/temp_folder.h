// A folder of the test's own, removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"

namespace mivo {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mivo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        _root = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& Root() const { return _root; }
    Path operator/(const Path& name) const { return _root / name; }

    /// Writes a file in the folder and gives its full path.
    Path Write(const Path& name, BytesView content) const {
        if (!WriteFileQuickly(_root / name, content)) throw std::runtime_error("Cannot write " + name.string());
        return _root / name;
    }

private:
    Path _root;
};

}  // namespace mivo
