/*
 * Makes a uniquely named folder with mkdtemp, writes files into it on request and deletes the
 * whole tree on destruction.
 */
#include "base/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mivo {

ScratchFolder::ScratchFolder(const Path& parent) {
    std::string pattern = (parent / "mivo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    _root = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A failed removal is dropped here, since an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

Path ScratchFolder::Write(const Path& name, BytesView content) const {
    if (!WriteFileQuickly(_root / name, content)) throw std::runtime_error("cannot write " + name.string());
    return _root / name;
}

}  // namespace mivo
