#include "base/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace mivo {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mivo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _root = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

Path ScratchFolder::Write(const Path& name, BytesView content) const {
    if (!WriteFileQuickly(_root / name, content)) throw std::runtime_error("cannot write " + name.string());
    return _root / name;
}

}  // namespace mivo
