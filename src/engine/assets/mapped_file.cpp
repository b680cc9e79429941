/*
 * Gives out views of bytes together with the owner that keeps them alive.
 */
#include "engine/assets/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mivo {

SharedBytes SharedBytes::Holding(Bytes bytes) {
    const auto owner = std::make_shared<const Bytes>(std::move(bytes));
    // The view is taken from the shared copy, whose address stays put when the result is moved.
    return {*owner, owner};
}

SharedBytes MapFile(const Path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    struct stat facts {};
    // A size of 0 makes mmap fail, which covers empty files.
    const std::size_t size = fstat(file, &facts) == 0 ? facts.st_size : 0;
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives the descriptor.
    close(file);
    if (start == MAP_FAILED) return {};
    return {{static_cast<const char*>(start), size},
            std::shared_ptr<void>(start, [size](void* mapping) { munmap(mapping, size); })};
}

}  // namespace mivo
