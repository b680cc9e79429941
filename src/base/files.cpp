/*
 * Reads whole files and replaces them through a temporary draft. Both ways of writing share one
 * routine: it fills a draft beside the target, then renames it over the target, so a reader finds
 * either the old file or the new one. They differ in whether the draft and its folder are flushed
 * to disk. The remaining functions check names and find the program's folder.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/strings.h"

namespace mivo {
namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

enum class Durability { Cached, OnDisk };

bool WriteAll(const Descriptor& file, BytesView content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part of the content; the rest goes into the next round. One
        // interrupted by a signal is simply repeated.
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A rename lasts only once its folder has been written out. Some file systems cannot say; that is no failure.
void SyncFolder(const Path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) fsync(handle.Number());
}

bool Replace(const Path& path, BytesView content, FileMode mode, Durability durability) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    // The error can be ignored, since making the draft fails in a folder that does not exist.
    std::filesystem::create_directories(folder, ignored);

    // The draft lies in the target's own folder because a rename cannot cross file systems.
    std::string draft = (folder / ".draft-XXXXXX").string();
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen()) return false;
    // The order matters: content, then mode, then flush, then rename. Renaming before the flush
    // could leave the final name on incomplete content after a crash. The mode is set explicitly
    // because `mkostemp` makes files that only their owner can use.
    const bool replaced = WriteAll(file, content) && fchmod(file.Number(), static_cast<mode_t>(mode)) == 0 &&
                          (durability == Durability::Cached || fsync(file.Number()) == 0) &&
                          rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) unlink(draft.c_str());
    if (replaced && durability == Durability::OnDisk) SyncFolder(folder);
    return replaced;
}

}  // namespace

std::optional<Bytes> ReadFile(const Path& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the check below
    // could turn it away.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;

    Bytes content;
    // The size is only a hint, as the file may change meanwhile; reading goes on until `read`
    // returns 0.
    content.reserve(static_cast<std::size_t>(facts.st_size));
    char block[1 << 16];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block, static_cast<std::size_t>(count));
    }
    return content;
}

bool WriteFileAtomically(const Path& path, BytesView content, FileMode mode) {
    return Replace(path, content, mode, Durability::OnDisk);
}

bool WriteFileQuickly(const Path& path, BytesView content) {
    return Replace(path, content, FileMode::Shared, Durability::Cached);
}

bool FileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsSafeFileName(std::string_view name) {
    // The unsigned type keeps the bytes of UTF-8 letters, 0x80 and up, from counting as less than
    // a space.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

bool IsSafeRelativePath(std::string_view path) {
    // "a/../b" fails for its middle name alone.
    return !path.empty() && std::ranges::all_of(Split(path, '/'), IsSafeFileName);
}

Path ProgramFolder() {
    // Linux keeps this link to the running executable. A failure to read it throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace mivo
